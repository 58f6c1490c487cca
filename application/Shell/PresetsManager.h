#pragma once

#include <QDir>
#include <QList>
#include <QObject>
#include <QString>

class PresetDescriptor;

// The folder of preset files: chosen and, on first use, created and filled
// once from the previous version's presets; listed in name order, watched
// (except in a command-line run), and the place where presets are saved,
// renamed and removed. The working document is kept between runs in its main
// preset "_current".
class PresetsManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString rootFolder READ rootFolder CONSTANT)
    Q_PROPERTY(QList<QObject*> list READ list NOTIFY listChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY listChanged)

public:
    static constexpr char presetSuffix[] = ".fvPreset";
    // Names the last used project, in a presets folder.
    static constexpr char lastProjectName[] = "_last_project";

    // The folder used unless the setting "PresetsFolderPath" names another.
    static QString defaultFolder();
    // The application's manager, made on first use.
    static PresetsManager& instance();

    // Chooses the folder from the setting "PresetsFolderPath", which takes
    // effect here only. The application uses instance().
    PresetsManager();

    QString rootFolder() const;
    // The descriptors whose names contain the filter, ignoring case; all of them
    // without a filter.
    QList<QObject*> list() const;
    QString filter() const { return m_filter; }
    void setFilter(const QString& filter);

    Q_INVOKABLE QString mainPresetPath() const;
    Q_INVOKABLE QString sanitizeName(const QString& name) const;
    // Why no preset may have the name, whose file would be hidden or could
    // not be made; empty when one may.
    Q_INVOKABLE QString nameProblem(const QString& name) const;
    // "Untitled N" with the smallest N that names no preset file.
    Q_INVOKABLE QString firstUnusedName() const;
    // Failures of these three are script errors in the calling script engine,
    // or std::runtime_error for a caller outside any, with the system's reason
    // where a file operation failed; the list stays as it was. A new name with
    // a problem fails with it.
    Q_INVOKABLE void renamePreset(const QString& oldName, const QString& newName);
    Q_INVOKABLE void removePreset(const QString& name);
    // Writes the working document under the name; a name with a problem fails
    // with it, a failed write with the file writer's error.
    Q_INVOKABLE void saveCurrentPreset(const QString& name);

    // The file of the named preset; the name is used as it is.
    QString presetPath(const QString& name) const;

signals:
    void listChanged();

private slots:
    void rescan();

private:
    void prepareFolder();
    // Copies the old presets in, never over a file; false when the old folder
    // does not exist.
    bool importPreviousPresets(const QString& oldFolder);
    void importLastProject(const QDir& oldFolder);
    // The failure translated, followed by the reason when there is one.
    void failWith(const char* failure, const QString& reason = QString());
    // A script error in the engine that was handed the manager, else
    // std::runtime_error.
    void fail(const QString& message);
    // The first descriptor of the file, or -1.
    int indexOfPath(const QString& path) const;

    QDir m_folder;
    QList<PresetDescriptor*> m_list;
    QString m_filter;
};
