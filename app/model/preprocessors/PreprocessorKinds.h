#pragma once

#include "app/model/preprocessors/CenterAndCropParameters.h"
#include "app/model/preprocessors/DuplicatorParameters.h"
#include "app/model/preprocessors/InformationParameters.h"
#include "app/model/preprocessors/Nplus1Parameters.h"
#include "app/model/preprocessors/OverrideBoxParameters.h"
#include "app/model/preprocessors/PageScaleParameters.h"
#include "app/model/preprocessors/RotatorParameters.h"
#include "app/model/preprocessors/ScriptParameters.h"
#include "app/model/preprocessors/SetupBleedsParameters.h"
#include "app/model/preprocessors/ShuffleParameters.h"
#include "app/model/preprocessors/SlicingParameters.h"
#include "app/model/preprocessors/SplitterParameters.h"

namespace app::model {

template <typename T>
struct preprocessor_kind
{
    using type = T;
};

// Calls visit(preprocessor_kind<K>{}) for every preprocessor class K a
// preprocessors list holds, in the order their types are registered, so that
// type registration and tests enumerate the kinds in one place.
template <typename Visitor>
void forEachPreprocessorKind(Visitor&& visit)
{
    visit(preprocessor_kind<DuplicatorParameters>{});
    visit(preprocessor_kind<RotatorParameters>{});
    visit(preprocessor_kind<Nplus1Parameters>{});
    visit(preprocessor_kind<SplitterParameters>{});
    visit(preprocessor_kind<ScriptParameters>{});
    visit(preprocessor_kind<PageScaleParameters>{});
    visit(preprocessor_kind<OverrideBoxParameters>{});
    visit(preprocessor_kind<SetupBleedsParameters>{});
    visit(preprocessor_kind<CenterAndCropParameters>{});
    visit(preprocessor_kind<SlicingParameters>{});
    visit(preprocessor_kind<ShuffleParameters>{});
    visit(preprocessor_kind<InformationParameters>{});
}

} // namespace app::model
