#pragma once

#include <QObject>

// Enumerations of the imposition engine, in alphabetical order. The job setup
// stores their numeric values, so they never change.
namespace pdf::imposition {
Q_NAMESPACE

// A sheet corner.
enum class eCornerPosition : int { LeftTop = 0, RightTop = 1, LeftBottom = 2, RightBottom = 3 };
Q_ENUM_NS(eCornerPosition)

// Fill order of a cut stack, fastest direction first: Deep through the stack
// of sheets, Right along a row, Down a column.
enum class eCutStackOrder : int {
    DeepRightDown = 0,
    DeepDownRight = 1,
    RightDeepDown = 2,
    RightDownDeep = 3,
    DownDeepRight = 4,
    DownRightDeep = 5
};
Q_ENUM_NS(eCutStackOrder)

// Placement of the Dutch Cut extra block.
enum class eDutchCutExtraBlockAlignment : int { Near = 0, Far = 1, AlignLast = 2, Even = 3 };
Q_ENUM_NS(eDutchCutExtraBlockAlignment)

// Order of the output sheets; None keeps the generated order.
enum class eReorderMode : int { None = 0, Reverse = 1, FrontsFirst = 2, FrontsFirstBacksReversed = 3 };
Q_ENUM_NS(eReorderMode)

} // namespace pdf::imposition
