/*
 * Turns a hot folder's settings into a keyed map and back, and stores each edit made on the
 * folder. Two tables pair the text and flag settings with their keys, and writing and reading both
 * walk them, so the list file and the stream to the steps helper share one form; the delay is
 * handled apart from them. The setters go through assign, which signals only a real difference,
 * while fromMap writes the settings directly. What the monitor finds reaches the folder's
 * listeners through forwarded signals.
 */
#include "application/HotFolders/HotFolder.h"

#include "application/HotFolders/HotFolderMonitor.h"
#include "application/HotFolders/LenientValues.h"

#include <QDataStream>

#include <algorithm>

namespace {

using Settings = HotFolder::Settings;

struct TextKey
{
    const char* key;
    QString Settings::*setting;
};

struct FlagKey
{
    const char* key;
    bool Settings::*setting;
};

// The keys are the stored form: under another spelling readMap would miss the values already saved
// and leave those settings as they were.
const TextKey textKeys[] = {
    {"name", &Settings::name},
    {"preset", &Settings::preset},
    {"source-folder", &Settings::sourceFolder},
    {"source-mask", &Settings::sourceMask},
    {"target-folder", &Settings::targetFolder},
    {"target-template", &Settings::targetTemplate},
};

const FlagKey flagKeys[] = {
    {"enabled", &Settings::enabled},
    {"skip-existing-files", &Settings::skipExistingFiles},
    {"delete-source-files", &Settings::deleteSourceFiles},
    {"overwrite-target-files", &Settings::overwriteTargetFiles},
    {"source-mask-is-regex", &Settings::sourceMaskIsRegex},
    {"local-presets", &Settings::localPresets},
};

const QString delayKey = QStringLiteral("delay-sec");

QVariantMap mapOf(const Settings& settings)
{
    QVariantMap map;
    for (const TextKey& text : textKeys)
        map.insert(QLatin1String(text.key), settings.*text.setting);
    for (const FlagKey& flag : flagKeys)
        map.insert(QLatin1String(flag.key), settings.*flag.setting);
    map.insert(delayKey, settings.delaySec);
    return map;
}

// Overwrites just the settings whose key is in the map, so the caller chooses the fallback for the
// rest: the defaults in operator>>, the current settings in fromMap.
void readMap(const QVariantMap& map, Settings& settings)
{
    for (const TextKey& text : textKeys) {
        const auto value = map.find(QLatin1String(text.key));
        if (value != map.end())
            settings.*text.setting = lenientText(*value);
    }
    for (const FlagKey& flag : flagKeys) {
        const auto value = map.find(QLatin1String(flag.key));
        if (value != map.end())
            settings.*flag.setting = lenientFlag(*value);
    }
    const auto delay = map.find(delayKey);
    if (delay != map.end())
        settings.delaySec = lenientSeconds(*delay);
}

} // namespace

QDataStream& operator<<(QDataStream& stream, const HotFolder::Settings& settings)
{
    return stream << mapOf(settings);
}

QDataStream& operator>>(QDataStream& stream, HotFolder::Settings& settings)
{
    QVariantMap map;
    stream >> map;
    // Reset first, since readMap leaves a setting alone when its key is absent: an empty map
    // yields the defaults, not what the object held before.
    settings = HotFolder::Settings();
    readMap(map, settings);
    return stream;
}

// The settings are declared before the monitor, so they exist when it is given this folder and are
// destroyed after it.
HotFolder::HotFolder()
    : m_monitor(std::make_unique<HotFolderMonitor>(*this))
{
    connect(m_monitor.get(), &HotFolderMonitor::newJob, this, &HotFolder::newJob);
    connect(m_monitor.get(), &HotFolderMonitor::sourceProblemChanged, this, &HotFolder::sourceProblemChanged);
    connect(m_monitor.get(), &HotFolderMonitor::scanned, this, &HotFolder::scanned);
}

// Defined here, where HotFolderMonitor is a complete type: the header only declares it, and the
// unique_ptr needs the whole type to delete it.
HotFolder::~HotFolder() = default;

template <class T>
void HotFolder::assign(T Settings::*setting, const T& value)
{
    // An equal value ends here, so a view that writes back what it has just read starts no further
    // round of signals.
    if (m_settings.*setting == value)
        return;
    m_settings.*setting = value;
    emit changed();
}

void HotFolder::setName(const QString& name)
{
    assign(&Settings::name, name);
}

void HotFolder::setPreset(const QString& preset)
{
    assign(&Settings::preset, preset);
}

void HotFolder::setSourceFolder(const QString& sourceFolder)
{
    assign(&Settings::sourceFolder, sourceFolder);
}

void HotFolder::setSourceMask(const QString& sourceMask)
{
    assign(&Settings::sourceMask, sourceMask);
}

void HotFolder::setTargetFolder(const QString& targetFolder)
{
    assign(&Settings::targetFolder, targetFolder);
}

void HotFolder::setTargetTemplate(const QString& targetTemplate)
{
    assign(&Settings::targetTemplate, targetTemplate);
}

void HotFolder::setEnabled(bool enabled)
{
    assign(&Settings::enabled, enabled);
}

void HotFolder::setSkipExistingFiles(bool skipExistingFiles)
{
    assign(&Settings::skipExistingFiles, skipExistingFiles);
}

void HotFolder::setDeleteSourceFiles(bool deleteSourceFiles)
{
    assign(&Settings::deleteSourceFiles, deleteSourceFiles);
}

void HotFolder::setOverwriteTargetFiles(bool overwriteTargetFiles)
{
    assign(&Settings::overwriteTargetFiles, overwriteTargetFiles);
}

void HotFolder::setSourceMaskIsRegex(bool sourceMaskIsRegex)
{
    assign(&Settings::sourceMaskIsRegex, sourceMaskIsRegex);
}

void HotFolder::setLocalPresets(bool localPresets)
{
    assign(&Settings::localPresets, localPresets);
}

void HotFolder::setDelaySec(int delaySec)
{
    // Raised to 0 before assign compares: with 0 stored, setting -5 compares 0 with 0 and signals
    // nothing.
    assign(&Settings::delaySec, std::max(delaySec, 0));
}

QVariantMap HotFolder::toMap() const
{
    return mapOf(m_settings);
}

void HotFolder::fromMap(const QVariantMap& map)
{
    readMap(map, m_settings);
}
