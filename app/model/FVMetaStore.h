#pragma once

#include <QObject>

// Interface-side copies of engine enumerations, plus the colour of line and
// text marks, declared for the meta-object system so that QML and presets can
// name their values. The numbers are stored in presets and used as list
// positions by the interface. Convert to the engine types with app::model::enum_cast.
class FVMetaStore : public QObject
{
    Q_OBJECT

public:
    enum class eCutStackOrder : int {
        DeepRightDown = 0,
        DeepDownRight = 1,
        RightDeepDown = 2,
        RightDownDeep = 3,
        DownDeepRight = 4,
        DownRightDeep = 5
    };
    Q_ENUM(eCutStackOrder)

    enum class eBookletType : int { up2 = 0, up4 = 1, up8 = 2, up16 = 3, up32 = 4 };
    Q_ENUM(eBookletType)

    enum class eBookletMode : int { Sheetwise = 0, WorkAndTurn = 1, WorkAndTumble = 2 };
    Q_ENUM(eBookletMode)

    enum class eReorderMode : int {
        Reorder_None = 0,
        Reorder_Reverse = 1,
        Reorder_FrontsFirst = 2,
        Reorder_FrontsFirstBacksReversed = 3
    };
    Q_ENUM(eReorderMode)

    enum class eSheetSide : int {
        SheetSideLeft = 0,
        SheetSideTop = 1,
        SheetSideRight = 2,
        SheetSideBottom = 3,
        SheetSideCenterVertical = 4,
        SheetSideCenterHorizontal = 5
    };
    Q_ENUM(eSheetSide)

    enum class eSheetSideAlign : int { SheetSideAlignNear = 0, SheetSideAlignCenter = 1, SheetSideAlignFar = 2 };
    Q_ENUM(eSheetSideAlign)

    enum class AngleMarkPosition : int { LeftTop = 0, RightTop = 1, LeftBottom = 2, RightBottom = 3 };
    Q_ENUM(AngleMarkPosition)

    // Mapped onto pdf::eColor by a table, not value for value.
    enum class eMarksColor : int { Black = 0, Registration = 1, Cyan = 2, Magenta = 3, Yellow = 4 };
    Q_ENUM(eMarksColor)
};
