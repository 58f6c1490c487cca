#pragma once

#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// One name filter of a file dialog: "PDF Documents" with extension "pdf".
struct FileFilter
{
    QString name;
    QString extension;
};
using FileFilters = QList<FileFilter>;

// One entry of a popup menu as scripted mode records it.
struct DialogMenuEntry
{
    QString text;
    QString shortcut;
    bool enabled = true;
    bool separator = false;
};

// One dialog, message box, alert, popup menu or reveal, as scripted mode
// records it. Kinds: "openFile", "saveFile", "openFolder", "error", "yesNo",
// "info", "alert", "popupMenu", "reveal".
struct DialogCall
{
    DialogCall(const QString& kind, const QString& title, const QString& text = {}, const QString& details = {})
        : kind(kind)
        , title(title)
        , text(text)
        , details(details)
    {
    }

    QString kind;
    QString title;
    QString text;
    QString details;
    // The start path of a file or folder dialog, the path of a reveal.
    QString path;
    FileFilters filters;
    QList<DialogMenuEntry> entries;
};

// Scripted mode for tests: every dialog, message box, alert, popup menu and
// reveal of the program takes its answer from a queue instead of opening a
// window, and records the call. Each call takes the next queued answer; an
// empty queue answers "", which means cancel, no or dismissed, so a call never
// blocks. Every call but a reveal answers from an event loop of its own, as
// the modal window it stands for does, so that what the scene does while a
// user reads the window happens under the caller as it would for the user.
//
// A reveal's answer says what the desktop did: an empty one shows the item,
// noFileManager stands for a desktop with nothing to show it with.
//
// The switch is the environment: FOLVANE_UI_LOG names a file that turns the
// mode on and gets one JSON line per call; FOLVANE_UI_ANSWERS, a JSON array of
// strings, fills the queue at start. Tests in-process push answers instead.
class DialogScript : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList calls READ calls NOTIFY callsChanged)

public:
    static constexpr char noFileManager[] = "no file manager";

    static DialogScript& instance();

    // Lets a test show real windows, or turn the mode on without a log file.
    void setScripted(bool scripted);
    bool isScripted() const;

    Q_INVOKABLE void push(const QString& answer);
    // Forgets the queued answers and the recorded calls.
    Q_INVOKABLE void clear();

    // The calls recorded in this process, oldest first, each a map with the
    // keys of a log line.
    QVariantList calls() const;

    // While scripted: records the call with the next queued answer and returns
    // that answer once a user could have given it. Otherwise nothing, and the
    // caller opens its window.
    std::optional<QString> answer(const DialogCall& call);

signals:
    void callsChanged();

private:
    DialogScript();
    void appendToLog(const QJsonObject& record) const;
    static void waitAsAModalWindow();
    void announceCalls();

    mutable QMutex m_mutex;
    bool m_scripted = false;
    QString m_logPath;
    QStringList m_answers;
    QList<QJsonObject> m_records;
};
