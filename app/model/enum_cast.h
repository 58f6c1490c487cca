#pragma once

#include "PDF/Types/BookletEnums.h"
#include "PDF/Types/Enums.h"
#include "PDF/Types/ImpositionEnums.h"
#include "app/model/FVMetaStore.h"

#include <QMetaEnum>

#include <stdexcept>
#include <string>

namespace app::model {

// The engine enumeration an interface enumeration mirrors value for value, and
// how many values it has.
template <typename Interface>
struct engine_counterpart;

#define APP_MODEL_ENGINE_COUNTERPART(Interface, Engine, Count)                                                         \
    template <>                                                                                                        \
    struct engine_counterpart<Interface>                                                                               \
    {                                                                                                                  \
        using type = Engine;                                                                                           \
        static constexpr unsigned count = Count;                                                                       \
    };

APP_MODEL_ENGINE_COUNTERPART(FVMetaStore::eCutStackOrder, pdf::imposition::eCutStackOrder, 6)
APP_MODEL_ENGINE_COUNTERPART(FVMetaStore::eBookletType, pdf::imposition::booklet::eType, 5)
APP_MODEL_ENGINE_COUNTERPART(FVMetaStore::eBookletMode, pdf::imposition::booklet::eMode, 3)
APP_MODEL_ENGINE_COUNTERPART(FVMetaStore::eReorderMode, pdf::imposition::eReorderMode, 4)
APP_MODEL_ENGINE_COUNTERPART(FVMetaStore::AngleMarkPosition, pdf::imposition::eCornerPosition, 4)
APP_MODEL_ENGINE_COUNTERPART(FVMetaStore::eSheetSide, pdf::eSheetSide, 6)
APP_MODEL_ENGINE_COUNTERPART(FVMetaStore::eSheetSideAlign, pdf::eSheetSideAlign, 3)

#undef APP_MODEL_ENGINE_COUNTERPART

// The error for a value outside the table of an interface enumeration.
template <typename Interface>
std::runtime_error incorrectEnumValue()
{
    const QMetaEnum metaEnum = QMetaEnum::fromType<Interface>();
    return std::runtime_error(std::string("Incorrect ") + metaEnum.scope() + "::" + metaEnum.name() +
                              " values passed to the enum_cast<>");
}

// Checked conversion of an interface value into its engine enumeration; values
// come from presets and QML, so anything outside the table throws.
template <typename Interface>
typename engine_counterpart<Interface>::type enum_cast(Interface value)
{
    // Compared unsigned, so negative values are refused as well.
    if (static_cast<unsigned>(value) >= engine_counterpart<Interface>::count)
        throw incorrectEnumValue<Interface>();
    return static_cast<typename engine_counterpart<Interface>::type>(value);
}

// The PDF colour a mark colour is drawn in.
pdf::eColor enum_cast(FVMetaStore::eMarksColor value);

} // namespace app::model
