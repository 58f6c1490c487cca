/*
 * Keeps the preferences in a QSettings store behind one mutex and announces changes by signal. The
 * typed getters go through read() and get() to readLocked(), which asks the current store, then
 * the older one, then takes the caller's default. The setters go through set(), which writes to
 * the current store alone, so an older value stays in effect until its key is first set.
 * measurementUnits() caches the parsed unit, and set() drops that cache under the same lock.
 */
#include "basics/Settings.h"

#include "basics/SettingsKeys.h"
#include "basics/SettingsLeftovers.h"
#include "toolbox/logger/log.h"
#include "toolbox/units/length.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutexLocker>

#include <stdexcept>

namespace {

constexpr char fallbackApplicationName[] = "FolvaneApp";

QString storeApplicationName()
{
    // Spaces are dropped from the store's name, so an application named "My App" keeps its
    // settings under "MyApp".
    return QCoreApplication::applicationName().remove(QLatin1Char(' '));
}

} // namespace

Settings& Settings::instance()
{
    // Built on the first call, by one thread even when several arrive together. The names that
    // choose the store are read at that moment; changing them later does not move it.
    static Settings settings;
    return settings;
}

Settings::Settings()
    : m_settings(QSettings::UserScope, QCoreApplication::organizationName(), storeApplicationName())
{
    // Done before this object has written anything, so no temporary file of its own can be among
    // those examined.
    aux::removeSettingsLeftovers(m_settings.fileName());
}

QVariant Settings::get(const QString& paramName, const QVariant& def) const
{
    QMutexLocker lock(&m_mutex);
    return readLocked(paramName, def);
}

// The caller must hold m_mutex. The mutex is not recursive, so a method that already has it must
// come here and not to get(), which would wait for itself.
QVariant Settings::readLocked(const QString& key, const QVariant& def) const
{
    // Presence decides, not content: a value in the current store hides the older store's one even
    // when it is empty or damaged.
    if (m_settings.contains(key))
        return m_settings.value(key);
    // The older store is only ever read, so a fresh object per read is enough.
    const QSettings fallback(QSettings::UserScope, QCoreApplication::organizationName(),
                             QLatin1String(fallbackApplicationName));
    return fallback.value(key, def);
}

bool Settings::save()
{
    QMutexLocker lock(&m_mutex);
    // The lock is held through the disk access, so readers in other threads wait until it ends.
    m_settings.sync();
    if (m_settings.status() == QSettings::NoError)
        return true;
    // The store says only that it failed, not why.
    toolbox::logger::error() << "Failed to save the settings to " << m_settings.fileName()
                             << ": the file could not be written (is the disk full or the folder read-only?)";
    return false;
}

void Settings::set(const QString& paramName, const QVariant& val, const QString& propertyName)
{
    {
        QMutexLocker lock(&m_mutex);
        // Only the current store is compared. A value equal to the one inherited from the older
        // store, or to a default, is therefore still written and announced; one already stored
        // here ends the call with no signal.
        if (m_settings.contains(paramName) && m_settings.value(paramName) == val)
            return;
        m_settings.setValue(paramName, val);
        // Reset in the same locked section as the write, so the next measurementUnits() parses the
        // new name.
        if (paramName == QLatin1String(settings_keys::measurement))
            m_cachedUnits = unitsNotParsed;
    }
    // Emitted after the lock is released: a directly connected slot that calls get() would
    // otherwise block on the mutex for good.
    emit parameterChanged(paramName);
    // The property's signal is found by name at run time: "Language" invokes LanguageChanged(). It
    // runs at once in this object's thread and is queued from another. Without a property name
    // only parameterChanged is raised, and bindings to the property are not told.
    if (!propertyName.isEmpty())
        QMetaObject::invokeMethod(this, (propertyName + QLatin1String("Changed")).toLatin1().constData(),
                                  Qt::AutoConnection);
}

int Settings::measurementUnits() const
{
    // Parsed and cached under the store's lock, so a concurrent write can
    // never leave the cache holding the unit it replaced.
    QMutexLocker lock(&m_mutex);
    if (m_cachedUnits != unitsNotParsed)
        return m_cachedUnits;
    const QString name = readLocked(settings_keys::measurement, defaultMeasurement).toString();
    try {
        m_cachedUnits = toolbox::physical::units::lengthFromString(name.toStdString());
    } catch (const std::runtime_error& error) {
        // A damaged setting must not stop the program; the key is kept as stored.
        toolbox::logger::warn() << error.what() << " in the setting \"" << settings_keys::measurement << "\"; using "
                                << defaultMeasurement;
        // The replacement is cached too, so the warning is not repeated on each call, only after
        // the setting changes to another bad name. Nothing catches an exception here, so the
        // default must be a name the parser knows.
        m_cachedUnits = toolbox::physical::units::lengthFromString(defaultMeasurement);
    }
    return m_cachedUnits;
}

// Takes the lock through get(), so it must not be called with m_mutex held. A store kept as text
// may return true as the string "true", which convert() turns into a bool. A value that cannot be
// converted gives T() and not def: a bool then reads as false even where its getter's default is
// true.
template <typename T>
T Settings::read(const char* key, const T& def) const
{
    QVariant value = get(QLatin1String(key), QVariant::fromValue(def));
    if (value.userType() == qMetaTypeId<T>() || value.convert(qMetaTypeId<T>()))
        return value.value<T>();
    return T();
}

bool Settings::showPageNumbers() const
{
    return read(settings_keys::showPageNumbers, true);
}
bool Settings::showPageFrames() const
{
    return read(settings_keys::showPageFrames, true);
}
bool Settings::showPageTops() const
{
    return read(settings_keys::showPageTops, true);
}
bool Settings::showPagePreviews() const
{
    return read(settings_keys::showPagePreviews, true);
}
QString Settings::measurement() const
{
    // Returns the stored name unchecked, so a damaged one appears here as it is while
    // measurementUnits() falls back to the default.
    return read(settings_keys::measurement, QString(defaultMeasurement));
}
bool Settings::checkUpdatesDisabled() const
{
    // Independent of checkForUpdates(): neither looks at the other's key, so both can be true at
    // once.
    return read(settings_keys::checkUpdatesDisabled, false);
}
bool Settings::checkForUpdates() const
{
    return read(settings_keys::checkForUpdates, true);
}
bool Settings::checkForUpdatesIncludingBetas() const
{
    return read(settings_keys::checkForUpdatesIncludingBetas, false);
}
QDate Settings::lastUpdateChecked() const
{
    return read(settings_keys::lastUpdateChecked, QDate());
}
QByteArray Settings::mainWindowGeometry() const
{
    return read(settings_keys::mainWindowGeometry, QByteArray());
}
QRect Settings::shuffleEditorGeometry() const
{
    return read(settings_keys::shuffleEditorGeometry, QRect());
}
QString Settings::outputFilePrefix() const
{
    return read(settings_keys::outputFilePrefix, QString());
}
QString Settings::outputFileSuffix() const
{
    // The default stands in only while neither store has the key; a suffix the user has cleared
    // stays empty.
    return read(settings_keys::outputFileSuffix, QStringLiteral("_Imposed"));
}
QString Settings::batchPresetPath() const
{
    return read(settings_keys::batchPresetPath, QString());
}
QString Settings::batchOutputFolder() const
{
    return read(settings_keys::batchOutputFolder, QString());
}
QString Settings::batchOutputTemplate() const
{
    return read(settings_keys::batchOutputTemplate, QString());
}
bool Settings::developerMode() const
{
    return read(settings_keys::developerMode, false);
}
QString Settings::language() const
{
    return read(settings_keys::language, QString());
}
QString Settings::presetsFolderPath() const
{
    return read(settings_keys::presetsFolderPath, QString());
}
QString Settings::imposedFolderPath() const
{
    return read(settings_keys::imposedFolderPath, QString());
}
QString Settings::startupPreset() const
{
    return read(settings_keys::startupPreset, QString());
}

// The last argument here and in the setters below must be the signal's name without "Changed"; a
// misspelling still compiles, but the property's signal is then not raised.
void Settings::setShowPageNumbers(bool value)
{
    set(settings_keys::showPageNumbers, value, "ShowPageNumbers");
}
void Settings::setShowPageFrames(bool value)
{
    set(settings_keys::showPageFrames, value, "ShowPageFrames");
}
void Settings::setShowPageTops(bool value)
{
    set(settings_keys::showPageTops, value, "ShowPageTops");
}
void Settings::setShowPagePreviews(bool value)
{
    set(settings_keys::showPagePreviews, value, "ShowPagePreviews");
}
// The name is not checked here; one the parser rejects shows up only as a warning from
// measurementUnits().
void Settings::setMeasurement(const QString& value)
{
    set(settings_keys::measurement, value, "Measurement");
}
void Settings::setCheckUpdatesDisabled(bool value)
{
    set(settings_keys::checkUpdatesDisabled, value, "CheckUpdatesDisabled");
}
void Settings::setCheckForUpdates(bool value)
{
    set(settings_keys::checkForUpdates, value, "CheckForUpdates");
}
void Settings::setCheckForUpdatesIncludingBetas(bool value)
{
    set(settings_keys::checkForUpdatesIncludingBetas, value, "CheckForUpdatesIncludingBetas");
}
void Settings::setLastUpdateChecked(const QDate& value)
{
    set(settings_keys::lastUpdateChecked, value, "LastUpdateChecked");
}
void Settings::setMainWindowGeometry(const QByteArray& value)
{
    set(settings_keys::mainWindowGeometry, value, "MainWindowGeometry");
}
void Settings::setShuffleEditorGeometry(const QRect& value)
{
    set(settings_keys::shuffleEditorGeometry, value, "ShuffleEditorGeometry");
}
void Settings::setOutputFilePrefix(const QString& value)
{
    set(settings_keys::outputFilePrefix, value, "OutputFilePrefix");
}
void Settings::setOutputFileSuffix(const QString& value)
{
    set(settings_keys::outputFileSuffix, value, "OutputFileSuffix");
}
void Settings::setBatchPresetPath(const QString& value)
{
    set(settings_keys::batchPresetPath, value, "BatchPresetPath");
}
void Settings::setBatchOutputFolder(const QString& value)
{
    set(settings_keys::batchOutputFolder, value, "BatchOutputFolder");
}
void Settings::setBatchOutputTemplate(const QString& value)
{
    set(settings_keys::batchOutputTemplate, value, "BatchOutputTemplate");
}
void Settings::setDeveloperMode(bool value)
{
    set(settings_keys::developerMode, value, "DeveloperMode");
}
void Settings::setLanguage(const QString& value)
{
    set(settings_keys::language, value, "Language");
}
void Settings::setPresetsFolderPath(const QString& value)
{
    set(settings_keys::presetsFolderPath, value, "PresetsFolderPath");
}
void Settings::setImposedFolderPath(const QString& value)
{
    set(settings_keys::imposedFolderPath, value, "ImposedFolderPath");
}
void Settings::setStartupPreset(const QString& value)
{
    set(settings_keys::startupPreset, value, "StartupPreset");
}
