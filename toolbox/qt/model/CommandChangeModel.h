#pragma once

#include "toolbox/qt/model/CommandChangeSubmodel.h"

namespace toolbox::qt::model {

// The replacement of a whole store at a key path, for a caller that swaps a
// model in by itself and records the swap: undone and redone exactly like a
// submodel change. Never merges.
class CommandChangeModel : public CommandChangeSubmodel
{
public:
    using CommandChangeSubmodel::CommandChangeSubmodel;
};

} // namespace toolbox::qt::model
