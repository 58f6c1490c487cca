/*
 * Turns the flat settings of format 290 into those of format 300. The base class first carries the
 * old settings over, then updateMap adds or replaces entries, reading each old value from the
 * input so that no step depends on another's result. The marks are driven by a table: marksList
 * walks it, switchedOn decides whether a mark gets an item, and markItem fills that item from the
 * old keys.
 */
#include "app/model/upgrades/Version290to300.h"

#include "app/model/DocumentModel.h"
#include "app/model/upgrades/StoredValues.h"
#include "app/model/upgrades/UpgradeWarning.h"
#include "basics/Translate.h"

#include <vector>

namespace app::model {

using namespace upgrades;

namespace {

// A printer's mark of format 290, kept as flat settings of the job.
struct FlatMark
{
    const char* switchKey;
    // A position mask switches its mark on when not 0 and enables the item
    // outright; any other switch is read as a flag and copied as "enabled".
    bool switchIsMask;
    const char* label;
    const char* modelType;
    // A mask key stands here as well as in switchKey, because the item needs the mask's value and
    // not just the fact that it is not 0.
    std::vector<std::pair<const char*, const char*>> copied; // item key, old key
    const char* fontSizeKey = nullptr;                       // copied only when present
    // Text for a mark whose old settings hold none: sheet information and sheet text both become
    // CustomTextParameters, but only sheet text has a stored text to copy. The braces go into the
    // item as they stand.
    const char* fixedText = nullptr;
};

// In the order the items are listed.
const std::vector<FlatMark>& flatMarks()
{
    // Built once, on the first call. The rows fill the fields by position, so a new field belongs
    // at the end of FlatMark with a default, or the rows have to change with it.
    static const std::vector<FlatMark> marks{
        {"starTargetsMask",
         true,
         "Star Target #1",
         "StarTargetParameters",
         {{"mask", "starTargetsMask"},
          {"image", "starTargetsImage"},
          {"distance", "starTargetsDistance"},
          {"scale", "starTargetsScale"}}},
        {"bullEyesMask",
         true,
         "Bull Eye #1",
         "BullEyeParameters",
         {{"mask", "bullEyesMask"},
          {"image", "bullEyesImage"},
          {"distance", "bullEyesDistance"},
          {"scale", "bullEyesScale"}}},
        {"cropMarksEnabled",
         false,
         "Crop Marks #1",
         "CropMarksParameters",
         {{"color", "cropMarksColor"},
          {"margin", "cropMarksMargin"},
          {"length", "cropMarksLength"},
          {"width", "cropMarksWidth"},
          {"offset", "cropMarksOffset"},
          {"inverted", "cropMarksInverted"}}},
        {"trimLineEnabled",
         false,
         "Trim Line #1",
         "TrimLineParameters",
         {{"width", "trimLineWidth"}, {"offset", "trimLineOffset"}, {"color", "trimLineColor"}}},
        {"angleMarkEnabled",
         false,
         "Angle Mark #1",
         "AngleMarkParameters",
         {{"position", "angleMarkPosition"},
          {"frontOnly", "angleMarkFrontOnly"},
          {"offsetHorizontal", "angleMarkOffsetHorizontal"},
          {"offsetVertical", "angleMarkOffsetVertical"},
          {"length", "angleMarkLength"},
          {"width", "angleMarkWidth"}}},
        {"sheetInformationEnabled",
         false,
         "Sheet Information #1",
         "CustomTextParameters",
         {{"location", "sheetInformationLocation"},
          {"alignment", "sheetInformationAlignment"},
          {"offsetHorizontal", "sheetInformationOffsetHorizontal"},
          {"offsetVertical", "sheetInformationOffsetVertical"}},
         "sheetInformationFontSize",
         "sheet {current} of {total}; pages: {pages}"},
        {"sheetTextEnabled",
         false,
         "Sheet Text #1",
         "CustomTextParameters",
         {{"location", "sheetTextLocation"},
          {"alignment", "sheetTextAlignment"},
          {"offsetHorizontal", "sheetTextOffsetHorizontal"},
          {"offsetVertical", "sheetTextOffsetVertical"},
          {"text", "sheetText"}},
         "sheetTextFontSize"},
    };
    return marks;
}

// A missing key gives a null value, which reads as 0, 0.0 or false in the conversions below.
QVariant oldValue(const QVariantMap& in, const char* key)
{
    return in.value(QString::fromLatin1(key));
}

// The item of a mark that is switched on; a key the old settings lack gives a null value.
QVariantMap markItem(const FlatMark& mark, const QVariantMap& in)
{
    QVariantMap item{{QStringLiteral("label"), QString::fromLatin1(mark.label)},
                     {modelTypeKey, QString::fromLatin1(mark.modelType)},
                     {QStringLiteral("enabled"), mark.switchIsMask ? QVariant(true) : oldValue(in, mark.switchKey)}};
    for (const auto& [itemKey, oldKey] : mark.copied)
        item.insert(QString::fromLatin1(itemKey), oldValue(in, oldKey));
    // Without the old key the item gets no fontSize at all, unlike the keys copied above, which
    // are then present with a null value.
    if (mark.fontSizeKey && in.contains(QString::fromLatin1(mark.fontSizeKey)))
        item.insert(QStringLiteral("fontSize"), oldValue(in, mark.fontSizeKey));
    if (mark.fixedText)
        item.insert(QStringLiteral("text"), QString::fromLatin1(mark.fixedText));
    return item;
}

bool switchedOn(const FlatMark& mark, const QVariantMap& in)
{
    // A missing switch counts as off either way. A starTargetsMask of 5 gives an item with enabled
    // true and mask 5, while 0 gives no item, and the mark's distance and scale then stay out of
    // the list.
    const QVariant value = oldValue(in, mark.switchKey);
    return mark.switchIsMask ? value.toInt() != 0 : value.toBool();
}

// The marks list of format 300: one item per mark switched on, then the
// enabled colour bars, each group as it was with its label and class.
QVariantMap marksList(const QVariantMap& in)
{
    QVariantList items;
    for (const FlatMark& mark : flatMarks()) {
        if (switchedOn(mark, in))
            items.append(markItem(mark, in));
    }
    for (int bar = 1; bar <= 3; ++bar) {
        // A missing group becomes an empty map, whose absent enabled flag reads as false, so it is
        // skipped below.
        QVariantMap group = in.value(QStringLiteral("colorBar%1").arg(bar)).toMap();
        if (!group.value(QStringLiteral("enabled")).toBool())
            continue;
        // The number is that of the old group, not the place in the list: with just the third
        // group enabled, the one bar is labelled Color Bar 3.
        group.insert(QStringLiteral("label"), QStringLiteral("Color Bar %1").arg(bar));
        group.insert(modelTypeKey, QStringLiteral("ColorBarParameters"));
        items.append(group);
    }
    // With nothing switched on, the list is still written, with no items in it.
    return {{modelTypeKey, QStringLiteral("MarksList")}, {itemsKey, items}};
}

} // namespace

Version290to300::Version290to300(FVDocument* document)
    : FVVersionUpgrader(document, 290, 300)
{
    setPushUnmappedKeys(true);
}

void Version290to300::updateMap(const QVariantMap& in, QVariantMap& out, const QString& path) const
{
    // Has to come first: the base carries over the old layoutType, which the insert further down
    // must be able to replace.
    FVVersionUpgrader::updateMap(in, out, path);

    const std::pair<const char*, const char*> bleedsToTrims[] = {{"bleedsOverride", "trimOverride"},
                                                                 {"bleedsLeft", "trimLeft"},
                                                                 {"bleedsTop", "trimTop"},
                                                                 {"bleedsRight", "trimRight"},
                                                                 {"bleedsBottom", "trimBottom"}};
    for (const auto& [oldKey, newKey] : bleedsToTrims)
        out.insert(QString::fromLatin1(newKey), oldValue(in, oldKey));

    // A preset without pageScale reads as 0.0 and so takes this branch too.
    if (oldValue(in, "pageScale").toDouble() != 1.0) {
        out.insert(QStringLiteral("manualPageSize"), true);
        reportUpgradeWarning(translate("Main Window", "This preset uses page scaling factor which is not supported.\n\n"
                                                      "Please adjust the preset and re-save it."),
                             TOOLBOX_CALLER, shownWarning);
    }

    // The legacy booklet of format 290.
    if (oldValue(in, "layoutType").toInt() == 5) {
        out.insert(QStringLiteral("layoutType"), static_cast<int>(DocumentModel::Booklet_SaddleStitch));
        reportUpgradeWarning(translate("Main Window",
                                       "This preset uses old legacy 'Booklet' layout which is not supported anymore."
                                       "\n\nPlease adjust the preset with new 'Booklet' layout and re-save it."),
                             TOOLBOX_CALLER, stoppingWarning);
    }

    out.insert(marksListKey, marksList(in));
}

} // namespace app::model
