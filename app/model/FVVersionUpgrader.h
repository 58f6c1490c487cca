#pragma once

#include "toolbox/qt/model/VersionUpgrader.h"

namespace app::model {

class FVDocument;

// Base of the application's format upgrade steps: a step that also knows the
// document it upgrades for.
class FVVersionUpgrader : public toolbox::qt::model::VersionUpgrader
{
public:
    FVVersionUpgrader(FVDocument* document, int from, int to);

protected:
    FVDocument* document() const { return m_document; }

private:
    FVDocument* m_document;
};

} // namespace app::model
