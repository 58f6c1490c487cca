#pragma once

// Page content of the host's editing layer: the objects a page or form draws
// (elements), the contents that hold them, colour spaces, and the records
// that describe paths, images and graphic states.

#include "plugin/sdk/CosTypes.h"

// Every page-content object is a reference-counted host object; the names
// below say which kind a function expects.
typedef struct PDEObjectRec_* PDEObject;
typedef PDEObject PDEContent;
typedef PDEObject PDEElement;
typedef PDEObject PDEPath;
typedef PDEObject PDEImage;
typedef PDEObject PDEForm;
typedef PDEObject PDEClip;
typedef PDEObject PDEContainer;
typedef PDEObject PDEGroup;
typedef PDEObject PDEColorSpace;
typedef PDEObject PDEExtGState;
typedef PDEObject PDEFont;

// What PDEObjectGetType answers.
typedef ASInt32 PDEType;
constexpr PDEType kPDEContent = 0;
constexpr PDEType kPDEText = 1;
constexpr PDEType kPDEPath = 2;
constexpr PDEType kPDEImage = 3;
constexpr PDEType kPDEForm = 4;
constexpr PDEType kPDEFont = 5;
constexpr PDEType kPDEClip = 7;
constexpr PDEType kPDEColorSpace = 9;
constexpr PDEType kPDEContainer = 12;
constexpr PDEType kPDEShading = 16;
constexpr PDEType kPDEGroup = 17;
constexpr PDEType kPDEExtGState = 20;

// The index PDEContentAddElem reads as "after the last element", and the one
// it reads as "before the first".
constexpr ASInt32 kPDEAfterLast = 0x7FFFFFFE;
constexpr ASInt32 kPDEBeforeFirst = -1;

// Path data: a segment code followed by its coordinates (ASFixed): two for a
// move or a line, six for a curve, four for the curves that repeat their
// first or last point, four (x, y, width, height) for a rectangle, none for a
// close.
typedef ASUns32 PDEPathElementType;
constexpr PDEPathElementType kPDEMoveTo = 0;
constexpr PDEPathElementType kPDELineTo = 1;
constexpr PDEPathElementType kPDECurveTo = 2;
constexpr PDEPathElementType kPDECurveToV = 3;
constexpr PDEPathElementType kPDECurveToY = 4;
constexpr PDEPathElementType kPDERect = 5;
constexpr PDEPathElementType kPDEClosePath = 6;

// How a path is painted: bits, none for a path that is not drawn. With both
// fill bits the even-odd rule wins.
typedef ASUns32 PDEPathOpFlags;
constexpr PDEPathOpFlags kPDEInvisible = 0;
constexpr PDEPathOpFlags kPDEStroke = 1;
constexpr PDEPathOpFlags kPDEFill = 2;
constexpr PDEPathOpFlags kPDEEoFill = 4;

// A colour: up to four components; the object slots serve patterns and
// colours of more components.
struct PDEColorValueRec
{
    ASFixed color[4];
    PDEObject colorObj;
    PDEObject colorObj2;
};

struct PDEColorSpec
{
    PDEColorSpace space;
    PDEColorValueRec value;
};

// A dash: the phase, how many of the lengths count, the lengths.
struct PDEDash
{
    ASFixed dashPhase;
    ASInt32 dashLen;
    ASFixed dashes[11];
};

// Which fields of a graphic state were set.
constexpr ASUns32 kPDEFillCSpaceWasSet = 0x01;
constexpr ASUns32 kPDEFillCValueWasSet = 0x02;
constexpr ASUns32 kPDEStrokeCSpaceWasSet = 0x04;
constexpr ASUns32 kPDEStrokeCValueWasSet = 0x08;
constexpr ASUns32 kPDEDashWasSet = 0x10;
constexpr ASUns32 kPDELineWidthWasSet = 0x20;
constexpr ASUns32 kPDEMiterLimitWasSet = 0x40;
constexpr ASUns32 kPDEFlatnessWasSet = 0x80;
constexpr ASUns32 kPDELineCapWasSet = 0x100;
constexpr ASUns32 kPDELineJoinWasSet = 0x200;
constexpr ASUns32 kPDERenderIntentWasSet = 0x400;
constexpr ASUns32 kPDEExtGStateWasSet = 0x800;

struct PDEGraphicState
{
    ASUns32 wasSetFlags;
    PDEColorSpec fillColorSpec;
    PDEColorSpec strokeColorSpec;
    PDEDash dash;
    ASFixed lineWidth;
    ASFixed miterLimit;
    ASFixed flatness;
    ASInt32 lineCap;
    ASInt32 lineJoin;
    ASAtom renderIntent;
    PDEExtGState extGState;
    // Later fields of the host's layout, which this host neither reads nor writes.
    ASUns8 reserved[56];
};
static_assert(sizeof(PDEGraphicState) == 232, "the host's graphic state record is 232 bytes");

// An image: kPDEImageExternal for an image XObject, else inline.
constexpr ASUns32 kPDEImageExternal = 0x01;

struct PDEImageAttrs
{
    ASUns32 flags;
    ASInt32 width;
    ASInt32 height;
    ASInt32 bitsPerComponent;
    ASFixed decode[8];
    ASAtom intent;
};
static_assert(sizeof(PDEImageAttrs) == 52, "the host's image attribute record is 52 bytes");

// How PDEContentToCosObj writes a content.
constexpr ASUns32 kPDEContentToForm = 2;

struct PDEContentAttrs
{
    ASUns32 flags;
    ASFixed cacheDevice[8];
    ASInt32 formType;
    ASFixedRect bbox;
    ASFixedMatrix matrix;
    CosObj XUID;
};

// Filters to write a stream with; each with its encoding and decoding
// parameters.
struct PDEFilterSpec
{
    CosObj encodeParms;
    CosObj decodeParms;
    ASAtom name;
};

struct PDEFilterArray
{
    ASInt32 numFilters;
    PDEFilterSpec spec[1];
};

// What a font is: its names, metrics and whether it may be embedded.
struct PDEFontAttrs
{
    ASAtom name;
    ASAtom type;
    ASAtom charSet;
    ASAtom encoding;
    ASUns32 flags; // of the font descriptor
    ASFixedRect fontBBox;
    ASInt16 missingWidth;
    ASInt16 stemV;
    ASInt16 stemH;
    ASInt16 capHeight;
    ASInt16 xHeight;
    ASInt16 ascent;
    ASInt16 descent;
    ASInt16 leading;
    ASInt16 maxWidth;
    ASInt16 avgWidth;
    ASInt16 italicAngle;
    ASInt16 reserved;
    ASUns32 protection; // kPDEFontEmbed... bits
    // Later fields of the host's layout, which this host neither reads nor writes.
    ASUns8 more[28];
};
static_assert(sizeof(PDEFontAttrs) == 84, "the host's font attribute record is 84 bytes");

// Bits of a font's protection: the font may not be embedded whole; with that
// bit, not even a subset of it.
constexpr ASUns32 kPDEFontEmbedRestricted = 0x02;
constexpr ASUns32 kPDEFontEmbedNothing = 0x01;

// How PDEFontCreateFromSysFont makes a font: embedded (whole, or the subset
// the content uses), or named only; with the widths of its glyphs.
constexpr ASUns32 kPDEFontCreateEmbedded = 0x01;
constexpr ASUns32 kPDEFontWillSubset = 0x02;
constexpr ASUns32 kPDEFontDoNotEmbed = 0x04;
constexpr ASUns32 kPDEFontCreateWithWidths = 0x40;
