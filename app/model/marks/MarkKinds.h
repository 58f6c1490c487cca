/*
 * Lists the concrete mark classes once, as types, for code that must do the same thing for each of
 * them. A visitor is called with an empty tag per class and takes the class from the tag's nested
 * type.
 */
#pragma once

#include "app/model/marks/AngleMarkParameters.h"
#include "app/model/marks/BarcodeParameters.h"
#include "app/model/marks/BullEyeParameters.h"
#include "app/model/marks/CollatingMarksParameters.h"
#include "app/model/marks/ColorBarAutoParameters.h"
#include "app/model/marks/ColorBarParameters.h"
#include "app/model/marks/CropMarksParameters.h"
#include "app/model/marks/CustomMarkParameters.h"
#include "app/model/marks/CustomTextParameters.h"
#include "app/model/marks/FoldingMarksParameters.h"
#include "app/model/marks/GapCropMarksParameters.h"
#include "app/model/marks/PerforationMarksParameters.h"
#include "app/model/marks/PlateNamesParameters.h"
#include "app/model/marks/StarTargetParameters.h"
#include "app/model/marks/TrimLineParameters.h"

namespace app::model {

// Stands for T without creating one, since building a real mark needs a Document. A generic lambda
// can recover the class with typename decltype(tag)::type.
template <typename T>
struct mark_kind
{
    using type = T;
};

// Calls visit(mark_kind<K>{}) for every mark class K a marks list holds, in
// the order their types are registered, so that type registration and tests
// enumerate the kinds in one place.
template <typename Visitor>
void forEachMarkKind(Visitor&& visit)
{
    // The sequence is the registration order, so moving a line changes that order. A class added
    // here also needs a row in marksCatalog, or MarksList refuses its objects.
    visit(mark_kind<StarTargetParameters>{});
    visit(mark_kind<BullEyeParameters>{});
    visit(mark_kind<CropMarksParameters>{});
    visit(mark_kind<GapCropMarksParameters>{});
    visit(mark_kind<FoldingMarksParameters>{});
    visit(mark_kind<CollatingMarksParameters>{});
    visit(mark_kind<PerforationMarksParameters>{});
    visit(mark_kind<TrimLineParameters>{});
    visit(mark_kind<AngleMarkParameters>{});
    visit(mark_kind<CustomTextParameters>{});
    visit(mark_kind<PlateNamesParameters>{});
    visit(mark_kind<BarcodeParameters>{});
    visit(mark_kind<ColorBarParameters>{});
    visit(mark_kind<ColorBarAutoParameters>{});
    visit(mark_kind<CustomMarkParameters>{});
}

} // namespace app::model
