/*
 * Turns four on/off switches of the root map into list items that carry the old settings. After
 * the base step, the preprocessors and marks lists are taken from the root map or started afresh,
 * an item is appended for each switch that is on, and the lists are put back from the inside out.
 * The item builders only read the root map, which stays unchanged until all items are built.
 */
#include "app/model/upgrades/Version20240517to20241217.h"

#include "PDF/Types/Enums.h"
#include "app/model/marks/MarkParameters.h"
#include "app/model/preprocessors/CenterAndCropParameters.h"
#include "app/model/preprocessors/OverrideBoxParameters.h"
#include "app/model/preprocessors/PageScaleParameters.h"
#include "app/model/upgrades/StoredValues.h"

namespace app::model {

using namespace upgrades;

namespace {

// The list map of root under key, or a new one of class listType.
QVariantMap listOf(const QVariantMap& root, const QString& key, const char* listType)
{
    // An existing list keeps its own class name and its other entries; only a missing one starts
    // with listType and no items.
    if (root.contains(key))
        return root.value(key).toMap();
    return {{modelTypeKey, QString::fromLatin1(listType)}};
}

// A new enabled item of class modelType, labelled when label is given.
QVariantMap importedItem(const char* modelType, const char* label)
{
    QVariantMap item{{QStringLiteral("enabled"), true}, {modelTypeKey, QString::fromLatin1(modelType)}};
    if (label)
        item.insert(QStringLiteral("label"), QString::fromLatin1(label));
    return item;
}

// Copies the value of each root key, invalid when absent, under its item key.
void copyFromRoot(const QVariantMap& root, QVariantMap& item,
                  std::initializer_list<std::pair<const char*, const char*>> itemAndRootKeys)
{
    for (const auto& [itemKey, fromKey] : itemAndRootKeys)
        item.insert(QString::fromLatin1(itemKey), root.value(QString::fromLatin1(fromKey)));
}

QVariantMap trimOverride(const QVariantMap& root)
{
    QVariantMap item = importedItem("app::model::OverrideBoxParameters", "Imported Trim Override");
    // Enum values are stored as their numbers, here and in the other items built below.
    item.insert(QStringLiteral("referenceBox"), static_cast<int>(pdf::ePageBoxType::CropBox));
    item.insert(QStringLiteral("targetBox"), static_cast<int>(OverrideBoxParameters::TargetTrimBox));
    item.insert(QStringLiteral("inside"), true);
    item.insert(QStringLiteral("same"), false);
    // Each pair is item key first, root key second, so trimLeft of the root map becomes left of
    // the item.
    copyFromRoot(root, item,
                 {{"left", "trimLeft"}, {"top", "trimTop"}, {"right", "trimRight"}, {"bottom", "trimBottom"}});
    return item;
}

// The page size switch resized pages to the page width and height, either by
// scaling or by centring and cropping.
QVariantMap manualPageSize(const QVariantMap& root)
{
    const QString mode = root.value(QStringLiteral("manualPageSizeMode")).toString();
    QVariantMap item;
    if (mode == QLatin1String("PageSizeModeCenterAndCrop")) {
        item = importedItem("app::model::CenterAndCropParameters", "Imported Center and Crop");
        item.insert(QStringLiteral("mode"), static_cast<int>(CenterAndCropParameters::ResizeWithSize));
    } else {
        // An empty mode counts as scaling. Any other text that is not the centre and crop mode
        // also gives a scaling item, but one without a label.
        const bool known = mode.isEmpty() || mode == QLatin1String("PageSizeModeScale");
        item = importedItem("app::model::PageScaleParameters", known ? "Imported Page Scaling" : nullptr);
        item.insert(QStringLiteral("mode"), static_cast<int>(PageScaleParameters::ScaleWithSize));
    }
    // Both kinds of item take their size from the same two root keys, so this is shared after the
    // branch.
    copyFromRoot(root, item, {{"width", "pageWidth"}, {"height", "pageHeight"}});
    return item;
}

QVariantMap bleedOverride(const QVariantMap& root)
{
    QVariantMap item = importedItem("app::model::SetupBleedsParameters", "Imported Bleeds Override");
    copyFromRoot(root, item, {{"bleeds", "bleedValue"}});
    return item;
}

QVariantMap collatingMarks(const QVariantMap& root)
{
    QVariantMap item = importedItem("app::model::CollatingMarksParameters", "Imported Collating Marks");
    // The switch had no settings for these two, so they get fixed values; only size and colour
    // come from the root map.
    item.insert(QStringLiteral("printOn"), static_cast<int>(MarkParameters::BothSides));
    item.insert(QStringLiteral("addNumbers"), false);
    copyFromRoot(root, item, {{"size", "bookletCollatingMarksSize"}, {"color", "bookletCollatingMarksColor"}});
    return item;
}

} // namespace

Version20240517to20241217::Version20240517to20241217(FVDocument* document)
    : FVVersionUpgrader(document, 20240517, 20241217)
{
    setPushUnmappedKeys(true);
}

void Version20240517to20241217::updateMap(const QVariantMap& in, QVariantMap& out, const QString& path) const
{
    FVVersionUpgrader::updateMap(in, out, path);
    QVariantMap root = out.value(rootKey).toMap();
    QVariantMap preprocessors = listOf(root, preprocessorsListKey, "app::model::PreprocessorsList");
    QVariantMap marks = listOf(root, marksListKey, "app::model::MarksList");
    QVariantList preprocessorItems = preprocessors.value(itemsKey).toList();
    QVariantList markItems = marks.value(itemsKey).toList();

    // An absent key counts as off, and so do the texts "false" and "0", because toBool() reads
    // them as false.
    const auto switchedOn = [&root](const char* key) { return root.value(QString::fromLatin1(key)).toBool(); };
    // New items go behind those already in the list, and among themselves in the order trim, page
    // size, bleeds.
    if (switchedOn("trimOverride"))
        preprocessorItems.append(trimOverride(root));
    if (switchedOn("manualPageSize"))
        preprocessorItems.append(manualPageSize(root));
    if (switchedOn("bleedOverride"))
        preprocessorItems.append(bleedOverride(root));
    if (switchedOn("bookletCollatingMarks"))
        markItems.append(collatingMarks(root));

    // The lists are copies taken from the root map, so each has to be written back, items into
    // list, list into root and root into the output, or the new items would be lost. Both lists
    // are written even when no switch was on.
    preprocessors.insert(itemsKey, preprocessorItems);
    marks.insert(itemsKey, markItems);
    root.insert(preprocessorsListKey, preprocessors);
    root.insert(marksListKey, marks);
    out.insert(rootKey, root);
}

} // namespace app::model
