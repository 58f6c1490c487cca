#pragma once

#include <QByteArray>
#include <QDate>
#include <QMutex>
#include <QObject>
#include <QRect>
#include <QSettings>
#include <QString>
#include <QVariant>

// The user's preferences between runs: one property per setting, access by key
// for the QML interface, and a signal for every change. Reads of a key never
// written fall back to the previous generation's store "FolvaneApp".
// Create it only after the application has set its organisation and name.
class Settings : public QObject
{
    Q_OBJECT

    Q_PROPERTY(bool ShowPageNumbers READ showPageNumbers WRITE setShowPageNumbers NOTIFY ShowPageNumbersChanged)
    Q_PROPERTY(bool ShowPageFrames READ showPageFrames WRITE setShowPageFrames NOTIFY ShowPageFramesChanged)
    Q_PROPERTY(bool ShowPageTops READ showPageTops WRITE setShowPageTops NOTIFY ShowPageTopsChanged)
    Q_PROPERTY(bool ShowPagePreviews READ showPagePreviews WRITE setShowPagePreviews NOTIFY ShowPagePreviewsChanged)
    Q_PROPERTY(QString Measurement READ measurement WRITE setMeasurement NOTIFY MeasurementChanged)
    Q_PROPERTY(bool CheckUpdatesDisabled READ checkUpdatesDisabled WRITE setCheckUpdatesDisabled NOTIFY
                   CheckUpdatesDisabledChanged)
    Q_PROPERTY(bool CheckForUpdates READ checkForUpdates WRITE setCheckForUpdates NOTIFY CheckForUpdatesChanged)
    Q_PROPERTY(bool CheckForUpdatesIncludingBetas READ checkForUpdatesIncludingBetas WRITE
                   setCheckForUpdatesIncludingBetas NOTIFY CheckForUpdatesIncludingBetasChanged)
    Q_PROPERTY(
        QDate LastUpdateChecked READ lastUpdateChecked WRITE setLastUpdateChecked NOTIFY LastUpdateCheckedChanged)
    Q_PROPERTY(QByteArray MainWindowGeometry READ mainWindowGeometry WRITE setMainWindowGeometry NOTIFY
                   MainWindowGeometryChanged)
    Q_PROPERTY(QRect ShuffleEditorGeometry READ shuffleEditorGeometry WRITE setShuffleEditorGeometry NOTIFY
                   ShuffleEditorGeometryChanged)
    Q_PROPERTY(QString OutputFilePrefix READ outputFilePrefix WRITE setOutputFilePrefix NOTIFY OutputFilePrefixChanged)
    Q_PROPERTY(QString OutputFileSuffix READ outputFileSuffix WRITE setOutputFileSuffix NOTIFY OutputFileSuffixChanged)
    Q_PROPERTY(QString BatchPresetPath READ batchPresetPath WRITE setBatchPresetPath NOTIFY BatchPresetPathChanged)
    Q_PROPERTY(
        QString BatchOutputFolder READ batchOutputFolder WRITE setBatchOutputFolder NOTIFY BatchOutputFolderChanged)
    Q_PROPERTY(QString BatchOutputTemplate READ batchOutputTemplate WRITE setBatchOutputTemplate NOTIFY
                   BatchOutputTemplateChanged)
    Q_PROPERTY(bool DeveloperMode READ developerMode WRITE setDeveloperMode NOTIFY DeveloperModeChanged)
    Q_PROPERTY(QString Language READ language WRITE setLanguage NOTIFY LanguageChanged)
    Q_PROPERTY(
        QString PresetsFolderPath READ presetsFolderPath WRITE setPresetsFolderPath NOTIFY PresetsFolderPathChanged)
    Q_PROPERTY(
        QString ImposedFolderPath READ imposedFolderPath WRITE setImposedFolderPath NOTIFY ImposedFolderPathChanged)
    Q_PROPERTY(QString StartupPreset READ startupPreset WRITE setStartupPreset NOTIFY StartupPresetChanged)

public:
    static Settings& instance();

    // Length unit of the interface: 0 points, 1 millimetres, 2 centimetres, 3 inches.
    int measurementUnits() const;

    Q_INVOKABLE void set(const QString& paramName, const QVariant& val, const QString& propertyName = QString());
    Q_INVOKABLE QVariant get(const QString& paramName, const QVariant& def) const;

    bool showPageNumbers() const;
    bool showPageFrames() const;
    bool showPageTops() const;
    bool showPagePreviews() const;
    QString measurement() const;
    bool checkUpdatesDisabled() const;
    bool checkForUpdates() const;
    bool checkForUpdatesIncludingBetas() const;
    QDate lastUpdateChecked() const;
    QByteArray mainWindowGeometry() const;
    QRect shuffleEditorGeometry() const;
    QString outputFilePrefix() const;
    QString outputFileSuffix() const;
    QString batchPresetPath() const;
    QString batchOutputFolder() const;
    QString batchOutputTemplate() const;
    bool developerMode() const;
    QString language() const;
    QString presetsFolderPath() const;
    QString imposedFolderPath() const;
    QString startupPreset() const;

    void setShowPageNumbers(bool value);
    void setShowPageFrames(bool value);
    void setShowPageTops(bool value);
    void setShowPagePreviews(bool value);
    void setMeasurement(const QString& value);
    void setCheckUpdatesDisabled(bool value);
    void setCheckForUpdates(bool value);
    void setCheckForUpdatesIncludingBetas(bool value);
    void setLastUpdateChecked(const QDate& value);
    void setMainWindowGeometry(const QByteArray& value);
    void setShuffleEditorGeometry(const QRect& value);
    void setOutputFilePrefix(const QString& value);
    void setOutputFileSuffix(const QString& value);
    void setBatchPresetPath(const QString& value);
    void setBatchOutputFolder(const QString& value);
    void setBatchOutputTemplate(const QString& value);
    void setDeveloperMode(bool value);
    void setLanguage(const QString& value);
    void setPresetsFolderPath(const QString& value);
    void setImposedFolderPath(const QString& value);
    void setStartupPreset(const QString& value);

    // Writes the settings to their file now instead of whenever the store
    // chooses; false, with the reason logged, when the file could not be
    // written (the earlier file then stays as it was).
    bool save();

signals:
    void ShowPageNumbersChanged();
    void ShowPageFramesChanged();
    void ShowPageTopsChanged();
    void ShowPagePreviewsChanged();
    void MeasurementChanged();
    void CheckUpdatesDisabledChanged();
    void CheckForUpdatesChanged();
    void CheckForUpdatesIncludingBetasChanged();
    void LastUpdateCheckedChanged();
    void MainWindowGeometryChanged();
    void ShuffleEditorGeometryChanged();
    void OutputFilePrefixChanged();
    void OutputFileSuffixChanged();
    void BatchPresetPathChanged();
    void BatchOutputFolderChanged();
    void BatchOutputTemplateChanged();
    void DeveloperModeChanged();
    void LanguageChanged();
    void PresetsFolderPathChanged();
    void ImposedFolderPathChanged();
    void StartupPresetChanged();

    void parameterChanged(QString paramName);

private:
    Settings();

    QVariant readLocked(const QString& key, const QVariant& def) const;

    // The value of the setting read as T; T() when it does not convert.
    template <typename T>
    T read(const char* key, const T& def) const;

    static constexpr int unitsNotParsed = 5;
    static constexpr char defaultMeasurement[] = "inches";

    // Workers read while the main thread writes; one QSettings object is not
    // safe for that, so every access goes through this lock.
    mutable QMutex m_mutex;
    QSettings m_settings;
    mutable int m_cachedUnits = unitsNotParsed;
};
