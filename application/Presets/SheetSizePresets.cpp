/*
 * Builds the list of named sheet sizes from two XML texts, one compiled into the program and one
 * in the user's data folder, and finds the entry that fits a given size. The built-in text is
 * parsed first and the user's second into the same list, so the mode in the user's file decides
 * how its entries stand to the built-in ones. A text that cannot be read or parsed is logged, and
 * the list keeps what it had. Lookup compares sizes in points, whatever units the files used.
 */
#include "application/Presets/SheetSizePresets.h"

#include "basics/StandardFolders.h"
#include "basics/Translate.h"
#include "basics/WholeFile.h"
#include "toolbox/error/event.h"
#include "toolbox/logger/log.h"

#include <QDomDocument>
#include <QFile>

#include <cmath>
#include <stdexcept>

// Resources of a static library are registered by name before first use.
static void registerSheetSizeResources()
{
    // Qt's macro must be used outside a namespace, so this function cannot move into the anonymous
    // namespace below.
    Q_INIT_RESOURCE(sheetSizes);
}

namespace {

namespace units = toolbox::paper::units;

// Preset files are read up to the first NUL byte.
QString textOf(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes.constData());
}

// Reads "unit: width x height| ..." into the preset; false when no part gives
// both figures. A part without a colon or without an "x" is skipped.
bool readSize(const QString& size, SheetSizePreset& preset)
{
    bool good = false;
    for (const QString& part : size.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QStringList pieces = part.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (pieces.size() < 2)
            continue;
        // The blanks around a unit name, such as the one after a "|", are stripped first. An
        // unknown name throws out of the whole parse, not just out of this part.
        const units::length unit = units::lengthFromString(pieces[0].simplified().toStdString());
        const QStringList figures = pieces[1].split(QLatin1Char('x'), Qt::SkipEmptyParts);
        if (figures.size() < 2)
            continue;
        // A figure that is no number reads as 0.
        preset.width.set(unit, figures[0].toDouble());
        preset.height.set(unit, figures[1].toDouble());
        good = true;
    }
    return good;
}

bool matches(const SheetSizePreset& preset, const toolbox::paper::multi_t& width, const toolbox::paper::multi_t& height)
{
    // A length without any figure gives NaN, which matches nothing.
    const long double difference = std::fabs(preset.width.get(units::pt) - width.get(units::pt)) +
                                   std::fabs(preset.height.get(units::pt) - height.get(units::pt));
    // For an entry of 595 x 842 points, a size of 595.5 x 841 differs by 0.5 + 1 = 1.5 and
    // matches, while 594 x 840.5 differs by 1 + 1.5 = 2.5 and does not.
    return difference <= 2;
}

int firstMatch(const SheetSizePresetList& list, const toolbox::paper::multi_t& width,
               const toolbox::paper::multi_t& height)
{
    // List order decides between entries of nearly the same size, so a user file with mode "above"
    // takes precedence over the built-in sizes.
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (matches(list[index], width, height))
            return static_cast<int>(index);
    }
    return -1;
}

// The user file with its starting content; false, shown to the user with
// the reason, when it cannot be written.
bool makeUserFile(const QString& path)
{
    toolbox::logger::info() << "Making user-editable sheets presets file at: " << path;
    try {
        aux::writeWholeFile(path, aux::readWholeFile(QStringLiteral(":/sheet-types.xml")));
    } catch (const std::exception& e) {
        const std::string message = translate("Main Window", "Failed to make user-editable sheets presets file: %1")
                                        .arg(QString::fromUtf8(e.what()))
                                        .toStdString();
        toolbox::error::report(message, e.what(), TOOLBOX_CALLER, toolbox::error::event::show);
        return false;
    }
    toolbox::logger::info() << "  - done";
    return true;
}

} // namespace

const SheetSizePresetList& sheetSizePresets()
{
    // A local static is initialised once even when several threads arrive together; the others
    // wait. Later edits of the user's file are not seen by this list.
    static const SheetSizePresetList presets = loadSheetSizePresets();
    return presets;
}

SheetSizePresetList loadSheetSizePresets()
{
    registerSheetSizeResources();
    SheetSizePresetList list;
    try {
        parseSheetSizePresets(list, textOf(aux::readWholeFile(QStringLiteral(":/presets_sizes.xml"))));
    } catch (const std::exception& e) {
        toolbox::logger::error() << "Failed to load system sheets presets file: " << e.what();
    }

    const QString userFile = appDataLocation() + QStringLiteral("/sheet-types.xml");
    // The starting content is written only when the file is missing, so the user's edits are kept.
    // A file just made is parsed below like an existing one.
    if (!QFile::exists(userFile) && !makeUserFile(userFile))
        return list;
    try {
        parseSheetSizePresets(list, textOf(aux::readWholeFile(userFile)));
    } catch (const std::exception& e) {
        toolbox::logger::error() << "Failed to load user-editable sheets presets file: " << e.what();
    }
    return list;
}

void parseSheetSizePresets(SheetSizePresetList& list, const QString& xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        throw std::runtime_error(translate("Main Window", "Can't parse xml file with sheet presets").toStdString());

    const QDomElement root = document.documentElement();
    // Entries are gathered apart from the list, because readSize can throw halfway through the
    // file and the caller's list must then be unchanged.
    SheetSizePresetList added;
    for (QDomElement element = root.firstChildElement(); !element.isNull(); element = element.nextSiblingElement()) {
        if (!element.hasAttribute(QStringLiteral("name")) || !element.hasAttribute(QStringLiteral("size")))
            continue;
        SheetSizePreset preset{element.attribute(QStringLiteral("name")), {}, {}};
        if (readSize(element.attribute(QStringLiteral("size")), preset))
            added.push_back(preset);
    }

    // With A, B in the list and C in the file, "replace" gives C, "above" gives C, A, B, and a
    // missing or other mode gives A, B, C.
    const QString mode = root.attribute(QStringLiteral("mode")).toLower();
    if (mode == QLatin1String("replace"))
        list = std::move(added);
    else if (mode == QLatin1String("above"))
        list.insert(list.begin(), added.begin(), added.end());
    else
        list.insert(list.end(), added.begin(), added.end());
}

QStringList sheetSizePresetNames(const SheetSizePresetList& list)
{
    QStringList names;
    for (const SheetSizePreset& preset : list)
        names.append(preset.name);
    return names;
}

int findSheetSizePreset(const SheetSizePresetList& list, const toolbox::paper::multi_t& width,
                        const toolbox::paper::multi_t& height)
{
    // The whole list is tried as given before it is tried turned, so a landscape entry wins for a
    // landscape size even when its portrait twin stands earlier.
    const int asGiven = firstMatch(list, width, height);
    return asGiven >= 0 ? asGiven : firstMatch(list, height, width);
}
