/*
 * Converts boxes between script arrays and rectangles, in the order x0, y0, x1, y1 both ways.
 * Reading is strict about length and finiteness but leaves the order of the corners to the caller.
 */
#include "PDF/Jobs/Preprocessors/ScriptBoxes.h"

#include <QJSEngine>

#include <array>
#include <cmath>

namespace pdf::preprocessor {

std::optional<RectTemplate<double>> boxFromScript(const QJSValue& value)
{
    if (!value.isArray() || value.property(QStringLiteral("length")).toInt() != 4)
        return std::nullopt;
    std::array<double, 4> corners{};
    for (quint32 i = 0; i < 4; ++i) {
        // A hole in the array reads as undefined, which converts to NaN and is refused below.
        corners[i] = value.property(i).toNumber();
        // A text or an overflowed sum is no coordinate.
        if (!std::isfinite(corners[i]))
            return std::nullopt;
    }
    return RectTemplate<double>(corners[0], corners[1], corners[2], corners[3]);
}

QJSValue boxToScript(QJSEngine& engine, const RectTemplate<double>& box)
{
    QJSValue array = engine.newArray(4);
    array.setProperty(0, box.x0);
    array.setProperty(1, box.y0);
    array.setProperty(2, box.x1);
    array.setProperty(3, box.y1);
    return array;
}

} // namespace pdf::preprocessor
