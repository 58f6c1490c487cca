#pragma once

#include <QObject>

// Enumerations of the pdf namespace shared by the model, the engines and the
// interface, in alphabetical order. Their numeric values are stored in presets
// and passed between layers; they never change.
namespace pdf {
Q_NAMESPACE

// Standard colours marks are drawn in.
enum class eColor : int {
    Null = 0,
    SeparationNone = 1,
    SeparationAll = 2,
    SeparationAllEmpty = 3,
    CmykCyan = 4,
    CmykMagenta = 5,
    CmykYellow = 6,
    CmykBlack = 7,
    CmykWhite = 8,
    CmykLightGray = 9
};
Q_ENUM_NS(eColor)

// Colour-space families; the texts are the PDF family names.
enum class eColorSpaceType : quint8 {
    DeviceGray = 0,
    DeviceRGB = 1,
    DeviceCMYK = 2,
    CalGray = 3,
    CalRGB = 4,
    Lab = 5,
    ICCBased = 6,
    DeviceN = 7,
    Indexed = 8,
    Separation = 9,
    Pattern = 10
};
Q_ENUM_NS(eColorSpaceType)

// Mirroring of a placed page: bit 1 horizontal, bit 2 vertical.
enum class eFlip : int { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
Q_ENUM_NS(eFlip)

// Font of a sheet text.
enum class eFont : int { Courier = 0, Helvetica = 1, Times = 2 };
Q_ENUM_NS(eFont)

// What a gap strip between cells is cut or folded along.
enum class eGapType : int { Unknown = 0, Crop = 1, Fold = 2 };
Q_ENUM_NS(eGapType)

// Purpose of an imposed sheet; sheets of different purposes carry different decorations.
enum class eImpositionType : int { ImpositionPreview = 0, ImpositionPreflight = 1, ImpositionExport = 2 };
Q_ENUM_NS(eImpositionType)

// Page box as the engines index their box tables; PageBoxCount is no box.
enum class ePageBoxType : int { MediaBox = 0, CropBox = 1, BleedBox = 2, TrimBox = 3, ArtBox = 4, PageBoxCount = 5 };
Q_ENUM_NS(ePageBoxType)

// A side of a page, the edge perforation positions are measured from.
enum class ePageSide : int { Left = 0, Top = 1, Right = 2, Bottom = 3 };
Q_ENUM_NS(ePageSide)

// The kind of a mark resource PDF; each kind has its own folder.
enum class eResourceType : int { StarTarget = 0, BullEye = 1, ColorBar = 2, CustomMark = 3 };
Q_ENUM_NS(eResourceType)

// Clockwise turn; the values are degrees.
enum class eRotation : int { Rotation0 = 0, Rotation90 = 90, Rotation180 = 180, Rotation270 = 270 };
Q_ENUM_NS(eRotation)

// A side of a sheet, or one of its centre lines, that a mark is placed along.
enum class eSheetSide : int { Left = 0, Top = 1, Right = 2, Bottom = 3, CenterVertical = 4, CenterHorizontal = 5 };
Q_ENUM_NS(eSheetSide)

// Alignment of a mark along its sheet side.
enum class eSheetSideAlign : int { Near = 0, Center = 1, Far = 2 };
Q_ENUM_NS(eSheetSideAlign)

// Alignment of a sheet text along its reading direction.
enum class eTextAlign : int { Left = 0, Center = 1, Right = 2 };
Q_ENUM_NS(eTextAlign)

} // namespace pdf
