/*
 * Translates mark colours to PDF colours through a table, because the two enumerations don't share
 * their numbering.
 */
#include "app/model/enum_cast.h"

#include <array>

namespace app::model {

pdf::eColor enum_cast(FVMetaStore::eMarksColor value)
{
    // Indexed by FVMetaStore::eMarksColor; "Registration" prints on every separation.
    static constexpr std::array<pdf::eColor, 5> colors{
        pdf::eColor::CmykBlack,   pdf::eColor::SeparationAll, pdf::eColor::CmykCyan,
        pdf::eColor::CmykMagenta, pdf::eColor::CmykYellow,
    };
    // A negative value wraps to a huge unsigned index, so one comparison refuses both ends.
    const auto index = static_cast<unsigned>(value);
    if (index >= colors.size())
        throw incorrectEnumValue<FVMetaStore::eMarksColor>();
    return colors[index];
}

} // namespace app::model
