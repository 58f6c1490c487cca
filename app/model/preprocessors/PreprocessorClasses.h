/*
 * Lists the preprocessor model classes and their enumerations as types, so that code can unpack a
 * list at compile time instead of repeating the names. After the base item class and the list
 * class, the model classes follow the same order as forEachPreprocessorKind; a new kind belongs at
 * the same place in both.
 */
#pragma once

#include "app/model/preprocessors/CenterAndCropParameters.h"
#include "app/model/preprocessors/DuplicatorParameters.h"
#include "app/model/preprocessors/InformationParameters.h"
#include "app/model/preprocessors/Nplus1Parameters.h"
#include "app/model/preprocessors/OverrideBoxParameters.h"
#include "app/model/preprocessors/PageScaleParameters.h"
#include "app/model/preprocessors/PreprocessorParameters.h"
#include "app/model/preprocessors/PreprocessorsList.h"
#include "app/model/preprocessors/RotatorParameters.h"
#include "app/model/preprocessors/ScriptParameters.h"
#include "app/model/preprocessors/SetupBleedsParameters.h"
#include "app/model/preprocessors/ShuffleParameters.h"
#include "app/model/preprocessors/SlicingParameters.h"
#include "app/model/preprocessors/SplitterParameters.h"

namespace app::model {

// Carries its types only as template arguments: it has no members, so passing one by value creates
// none of the listed classes.
template <typename... Types>
struct type_list
{
};

// The preprocessor model classes, in the order the type registration takes
// them; their class names are stored in presets.
using PreprocessorModelClasses =
    type_list<PreprocessorParameters, PreprocessorsList, DuplicatorParameters, RotatorParameters, Nplus1Parameters,
              SplitterParameters, ScriptParameters, PageScaleParameters, OverrideBoxParameters, SetupBleedsParameters,
              CenterAndCropParameters, SlicingParameters, ShuffleParameters, InformationParameters>;

// The enumerations the preprocessor items keep in their properties.
using PreprocessorEnumerations =
    type_list<DuplicatorParameters::eMode, OverrideBoxParameters::eTargetBox, PageScaleParameters::eScaleMode,
              CenterAndCropParameters::eResizeMode, RotatorParameters::eRotatorTarget>;

} // namespace app::model
