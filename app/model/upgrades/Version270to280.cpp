/*
 * Brings a flat map of format 270 to the keys and values of format 280. Plain renames are
 * registered in the constructor and left to the base step; updateMap then adds what a rename
 * cannot express: switches merged into bit masks, image names turned into file names, colour bar
 * settings gathered into groups, and display texts turned into positions. These additions are read
 * from the input map, as the old names are needed, and are written at the top level of the output,
 * without the root map that the later steps work on.
 */
#include "app/model/upgrades/Version270to280.h"

#include "app/model/marks/BullEyeParameters.h"
#include "app/model/marks/StarTargetParameters.h"
#include "app/model/upgrades/Format280Keys.h"

#include <QStringList>

namespace app::model {

namespace {

namespace keys = format280;

// An image name of format 270 is the name of its PDF file from 280 on.
QString pdfFileName(const QVariant& imageName)
{
    // The name "star" becomes "star.pdf". Passing both texts to one arg() call fills them in
    // together, so a "%2" inside an image name is not taken for a placeholder.
    return QStringLiteral("%1.%2").arg(imageName.toString(), QStringLiteral("pdf"));
}

// The sum of the bits whose switch is set.
int positionMask(const QVariantMap& in, std::initializer_list<std::pair<const char*, int>> switchesAndBits)
{
    int mask = 0;
    for (const auto& [key, bit] : switchesAndBits) {
        // An absent switch counts as off, so the mask is 0 when no switch is stored or set.
        if (in.value(QString::fromLatin1(key)).toBool())
            mask |= bit;
    }
    return mask;
}

// One colour bar group from the keys of format 270 that end with suffix;
// only the keys present are written.
QVariantMap colorBarGroup(const QVariantMap& in, const QString& suffix)
{
    // Each pair is the old key without its suffix, then the new key. With the suffix "Two",
    // sizeColorBarTwo is looked up and its value goes under the size key of the group.
    const std::pair<const char*, const char*> carried[] = {
        {"showColorBar", keys::colorBar::enabled},      {"relativeToContent", keys::colorBar::relativeToContent},
        {"locationColorBar", keys::colorBar::location}, {"alignmentColorBar", keys::colorBar::alignment},
        {"tiledColorBar", keys::colorBar::tiled},       {"sizeColorBar", keys::colorBar::size},
        {"hOffsetColorBar", keys::colorBar::offsetH},   {"vOffsetColorBar", keys::colorBar::offsetV},
    };
    QVariantMap group;
    for (const auto& [oldKey, newKey] : carried) {
        // Looking the key up with constFind tells an absent key from one with an empty value, so
        // an empty value is still carried over.
        const auto value = in.constFind(QString::fromLatin1(oldKey) + suffix);
        if (value != in.constEnd())
            group.insert(QString::fromLatin1(newKey), *value);
    }
    // The image key has the suffix in the middle, as in imageColorBarOneValue, and its value needs
    // the file extension, so it cannot go through the table above.
    const auto image = in.constFind(QStringLiteral("imageColorBar") + suffix + QStringLiteral("Value"));
    if (image != in.constEnd())
        group.insert(QString::fromLatin1(keys::colorBar::image), pdfFileName(*image));
    return group;
}

// The position of the text under key in a list of display texts, -1 when it is
// in none; the key must be present.
int positionIn(const QVariantMap& in, const char* key, const QStringList& texts)
{
    // The match is exact, letter case included. The position itself is the stored value, so the
    // order of the texts in each caller's list must not change.
    return texts.indexOf(in.value(QString::fromLatin1(key)).toString());
}

void writePositionWhenListed(QVariantMap& out, const char* key, int position)
{
    // A text in none of the lists leaves the key out of the output altogether, so no made-up
    // number is stored.
    if (position >= 0)
        out.insert(QString::fromLatin1(key), position);
}

} // namespace

Version270to280::Version270to280(FVDocument* document)
    : FVVersionUpgrader(document, 270, 280)
{
    // Only keys whose value stays as it is belong in this table, old name first. A setting whose
    // value changes form, such as a display text or an image name, is handled in updateMap. The
    // later steps call setPushUnmappedKeys in their constructors; this one does not.
    addKeyMappings(QStringLiteral("Root"), {
                                               {"columns", keys::columns},
                                               {"rows", keys::rows},
                                               {"duplexPrinting", keys::enableDuplexPrinter},
                                               {"flipBackSide", keys::flipBackside},
                                               {"hBackSide", keys::backsideOffsetHorizontal},
                                               {"vBackSide", keys::backsideOffsetVertical},
                                               {"hSheetSize", keys::sheetWidth},
                                               {"vSheetSize", keys::sheetHeight},
                                               {"groupSize", keys::shuffleGroupSize},
                                               {"dPos", keys::contentPlacementPadding},
                                               {"dHPos", keys::contentPlacementOffsetHorizontal},
                                               {"dVPos", keys::contentPlacementOffsetVertical},
                                               {"hGaps", keys::gapsHorizontal},
                                               {"vGaps", keys::gapsVertical},
                                               {"proportionalScale", keys::pageProportionalScale},
                                               {"scalePage", keys::pageScale},
                                               {"hPageSize", keys::pageWidth},
                                               {"vPageSize", keys::pageHeight},
                                               {"shuffleRules", keys::shuffleRules},
                                               {"workTumble", keys::bookletWorkTumble},
                                               {"rightToLeft", keys::bookletRightToLeft},
                                               {"perfectBound", keys::bookletPerfectBound},
                                               {"outputSheetsInGroup", keys::bookletSheetsInGroup},
                                               {"addExtraPages", keys::bookletAddExtraPages},
                                               {"creep", keys::bookletCreep},
                                               {"shiftOutsidePages", keys::bookletShiftOutsidePages},
                                               {"shiftInsidePages", keys::bookletShiftInsidePages},
                                               {"horCopy", keys::bookletCopiesH},
                                               {"verCopy", keys::bookletCopiesV},
                                               {"distanceStarTargets", keys::starTargetsDistance},
                                               {"scaleStarTargets", keys::starTargetsScale},
                                               {"distanceBullEyes", keys::bullEyesDistance},
                                               {"scaleBullEyes", keys::bullEyesScale},
                                               {"showCropMarks", keys::cropMarksEnabled},
                                               {"marginCropMarks", keys::cropMarksMargin},
                                               {"lengthCropMarks", keys::cropMarksLength},
                                               {"widthCropMarks", keys::cropMarksWidth},
                                               {"colorCropMarks", keys::cropMarksColor},
                                               {"showPageInf", keys::sheetInformationEnabled},
                                               {"locationPageInf", keys::sheetInformationLocation},
                                               {"alignmentPageInf", keys::sheetInformationAlignment},
                                               {"hOffsetPageInf", keys::sheetInformationOffsetH},
                                               {"vOffsetPageInf", keys::sheetInformationOffsetV},
                                               {"showText", keys::sheetTextEnabled},
                                               {"locationText", keys::sheetTextLocation},
                                               {"alignmentText", keys::sheetTextAlignment},
                                               {"hOffsetText", keys::sheetTextOffsetH},
                                               {"vOffsetText", keys::sheetTextOffsetV},
                                               {"text", keys::sheetText},
                                           });
}

void Version270to280::updateMap(const QVariantMap& in, QVariantMap& out, const QString& path) const
{
    // The renames come first; the insertions below then win if both write the same key. The path
    // is only handed on to the base step.
    FVVersionUpgrader::updateMap(in, out, path);

    // Four separate corner switches become one number: with topLeftStarTargets and
    // bottomRightStarTargets on, it is the TopLeft and BottomRight bits combined. The mask is
    // written even when no corner is on.
    out.insert(keys::starTargetsPosition,
               positionMask(in, {{"topLeftStarTargets", StarTargetParameters::TopLeft},
                                 {"topRightStarTargets", StarTargetParameters::TopRight},
                                 {"bottomLeftStarTargets", StarTargetParameters::BottomLeft},
                                 {"bottomRightStarTargets", StarTargetParameters::BottomRight}}));
    const auto starImage = in.constFind(QStringLiteral("imageStarTargetValue"));
    // Without an image name in the input no image key is written, since pdfFileName would
    // otherwise make ".pdf" out of nothing.
    if (starImage != in.constEnd())
        out.insert(keys::starTargetsImage, pdfFileName(*starImage));
    out.insert(keys::bullEyesPosition, positionMask(in, {{"cornersBullEyes", BullEyeParameters::Corners},
                                                         {"centerBullEyes", BullEyeParameters::Center}}));
    const auto bullEyeImage = in.constFind(QStringLiteral("imageBullEyesValue"));
    if (bullEyeImage != in.constEnd())
        out.insert(keys::bullEyesImage, pdfFileName(*bullEyeImage));

    // The suffixes must stay in the order of keys::colorBars, as the same index picks both. A bar
    // with no settings in the input still gets an empty group.
    const char* const suffixes[] = {"One", "Two", "Three"};
    for (int bar = 0; bar < 3; ++bar)
        out.insert(keys::colorBars[bar], colorBarGroup(in, QString::fromLatin1(suffixes[bar])));

    // The display texts of format 270, in the order of the values of format 280.
    if (in.contains(QStringLiteral("typeOfBooklet"))) {
        // Two sets of texts share the same numbers. "8up" is found in the first list at 2; "4upr1"
        // is not there, gives -1 and is then found in the second list, also at 2. In the same way
        // "16up" and "4upr2" both give 3.
        int type = positionIn(in, "typeOfBooklet", {"2up", "4up", "8up", "16up"});
        if (type < 0)
            type = positionIn(in, "typeOfBooklet", {"2up", "4up", "4upr1", "4upr2"});
        writePositionWhenListed(out, keys::bookletType, type);
    }
    // The test keeps an absent key out of the output; searching for its empty text would give -1.
    if (in.contains(QStringLiteral("cutStackPagesOrder"))) {
        out.insert(keys::cutStackPagesOrder, positionIn(in, "cutStackPagesOrder",
                                                        {"DeepRightDown", "DeepDownRight", "RightDeepDown",
                                                         "RightDownDeep", "DownDeepRight", "DownRightDeep"}));
    }
    if (in.contains(QStringLiteral("sheetsOrder"))) {
        out.insert(
            keys::sheetsOrder,
            positionIn(in, "sheetsOrder", {"Default", "Reversed", "Fronts First", "Fronts First, Backs Reversed"}));
    }
    if (in.contains(QStringLiteral("typeOfLayout"))) {
        // Counting starts at 0, so "Cut stack" is stored as 2 and "Booklet (Legacy)" as 5.
        writePositionWhenListed(
            out, keys::layoutType,
            positionIn(in, "typeOfLayout",
                       {"N-Up", "Step and repeat", "Cut stack", "Booklet", "Shuffle", "Booklet (Legacy)"}));
    }
    if (in.contains(QStringLiteral("typeOfBuilder"))) {
        // The positions 0, 1 and 2 are the numbers that storedContentPlacement later reads as
        // FixedSheet, CenteredSheet and MinimalSheet, so "Centered" ends up as CenteredSheet.
        writePositionWhenListed(out, keys::contentPlacement,
                                positionIn(in, "typeOfBuilder", {"Manual", "Centered", "Minimal sheet"}));
    }
}

} // namespace app::model
