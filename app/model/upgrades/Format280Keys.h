/*
 * Spells out the setting names of one stored format as constants, so that a misspelt name fails to
 * compile instead of missing its value at run time. The strings are the stored data: a constant
 * can be renamed in the code freely, but changing its text would cut the reader off from settings
 * already written. The names in the outer namespace are used on their own, while a colour bar
 * setting takes a group name first and then a key inside that group.
 */
#pragma once

// The setting names of format 280: written by the upgrade from 270 and read by
// the upgrade to 290, so both spell each name alike.
namespace app::model::format280 {

// Each array is constexpr and inline, so the header can be included in several source files and
// still give one object per name. It is an array and not a pointer, so sizeof counts the closing
// zero: 8 for "columns".
inline constexpr char columns[] = "columns";
inline constexpr char rows[] = "rows";
inline constexpr char enableDuplexPrinter[] = "enableDuplexPrinter";
inline constexpr char flipBackside[] = "flipBackside";
// The direction is written out here, while other keys end in H and V or in X and Y; the spelling
// is part of the stored name and cannot be evened out.
inline constexpr char backsideOffsetHorizontal[] = "backsideOffsetHorizontal";
inline constexpr char backsideOffsetVertical[] = "backsideOffsetVertical";
inline constexpr char sheetWidth[] = "sheetWidth";
inline constexpr char sheetHeight[] = "sheetHeight";
inline constexpr char shuffleGroupSize[] = "shuffleGroupSize";
inline constexpr char contentPlacementPadding[] = "contentPlacementPadding";
inline constexpr char contentPlacementOffsetHorizontal[] = "contentPlacementOffsetHorizontal";
inline constexpr char contentPlacementOffsetVertical[] = "contentPlacementOffsetVertical";
inline constexpr char gapsHorizontal[] = "gapsHorizontal";
inline constexpr char gapsVertical[] = "gapsVertical";
inline constexpr char pageProportionalScale[] = "pageProportionalScale";
inline constexpr char pageScale[] = "pageScale";
inline constexpr char pageWidth[] = "pageWidth";
inline constexpr char pageHeight[] = "pageHeight";
inline constexpr char shuffleRules[] = "shuffleRules";
inline constexpr char bookletWorkTumble[] = "bookletWorkTumble";
inline constexpr char bookletRightToLeft[] = "bookletRightToLeft";
inline constexpr char bookletPerfectBound[] = "bookletPerfectBound";
inline constexpr char bookletSheetsInGroup[] = "bookletSheetsInGroup";
inline constexpr char bookletAddExtraPages[] = "bookletAddExtraPages";
inline constexpr char bookletCreep[] = "bookletCreep";
inline constexpr char bookletShiftOutsidePages[] = "bookletShiftOutsidePages";
inline constexpr char bookletShiftInsidePages[] = "bookletShiftInsidePages";
inline constexpr char bookletCopiesH[] = "bookletCopiesH";
inline constexpr char bookletCopiesV[] = "bookletCopiesV";
inline constexpr char starTargetsDistance[] = "starTargetsDistance";
inline constexpr char starTargetsScale[] = "starTargetsScale";
inline constexpr char bullEyesDistance[] = "bullEyesDistance";
inline constexpr char bullEyesScale[] = "bullEyesScale";
inline constexpr char cropMarksEnabled[] = "cropMarksEnabled";
inline constexpr char cropMarksMargin[] = "cropMarksMargin";
inline constexpr char cropMarksLength[] = "cropMarksLength";
inline constexpr char cropMarksWidth[] = "cropMarksWidth";
inline constexpr char cropMarksColor[] = "cropMarksColor";
inline constexpr char sheetInformationEnabled[] = "sheetInformationEnabled";
inline constexpr char sheetInformationLocation[] = "sheetInformationLocation";
inline constexpr char sheetInformationAlignment[] = "sheetInformationAlignment";
inline constexpr char sheetInformationOffsetH[] = "sheetInformationOffsetH";
inline constexpr char sheetInformationOffsetV[] = "sheetInformationOffsetV";
inline constexpr char sheetTextEnabled[] = "sheetTextEnabled";
inline constexpr char sheetTextLocation[] = "sheetTextLocation";
inline constexpr char sheetTextAlignment[] = "sheetTextAlignment";
inline constexpr char sheetTextOffsetH[] = "sheetTextOffsetH";
inline constexpr char sheetTextOffsetV[] = "sheetTextOffsetV";
// This key is also the beginning of sheetTextEnabled and its neighbours, so a search by prefix
// would match those too; it needs an exact comparison.
inline constexpr char sheetText[] = "sheetText";

inline constexpr char starTargetsPosition[] = "starTargetsPosition";
inline constexpr char starTargetsImage[] = "starTargetsImage";
inline constexpr char bullEyesPosition[] = "bullEyesPosition";
inline constexpr char bullEyesImage[] = "bullEyesImage";
inline constexpr char bookletType[] = "bookletType";
inline constexpr char cutStackPagesOrder[] = "cutStackPagesOrder";
inline constexpr char sheetsOrder[] = "sheetsOrder";
inline constexpr char layoutType[] = "layoutType";
inline constexpr char contentPlacement[] = "contentPlacement";
inline constexpr char angleMarkOffsetX[] = "angleMarkOffsetX";
inline constexpr char angleMarkOffsetY[] = "angleMarkOffsetY";

// The three colour bar groups, nested maps.
inline constexpr const char* colorBars[] = {"colorbar1", "colorbar2", "colorbar3"};

// Keys inside a colour bar group.
namespace colorBar {
// These keys have meaning only inside one group map, and the same nine serve colorbar1, colorbar2
// and colorbar3. The nested namespace keeps short words such as size and image from mixing with
// the outer names.
inline constexpr char enabled[] = "enabled";
inline constexpr char relativeToContent[] = "relativeToContent";
inline constexpr char location[] = "location";
inline constexpr char alignment[] = "alignment";
inline constexpr char tiled[] = "tiled";
inline constexpr char size[] = "size";
inline constexpr char offsetH[] = "offsetH";
inline constexpr char offsetV[] = "offsetV";
inline constexpr char image[] = "image";
} // namespace colorBar

} // namespace app::model::format280
