#pragma once

#include "PDF/Objects/ResourceFolders.h"
#include "toolbox/qt/model/UnreadProperties.h"

#include <QByteArray>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUndoStack>

#include <atomic>
#include <memory>
#include <optional>

class QWidget;
struct sSystemInfo;

namespace app::model {
class FVDocument;
}
namespace test {
struct SnapshotComparison;
}
namespace toolbox::qt::ui {
class LongOperation;
class OperationManager;
} // namespace toolbox::qt::ui

// The process-wide owner of the job being edited and of what lives as long as
// the interface: the working document with the one undo stack that every
// undoable change of it lands on, the main window, the manager of long
// operations and the machine's facts. Around these it offers the program's
// top-level operations. Main thread only, except exportImposedPDF.
class AppController : public QObject
{
    Q_OBJECT

public:
    // Published, with the controller as sender, after a preset was loaded into
    // the working document.
    static constexpr char presetLoadedSubject[] = "AppController::PresetLoaded";

    static AppController& instance();
    static QSharedPointer<QUndoStack> undoStack();
    static std::shared_ptr<app::model::FVDocument> document();
    static sSystemInfo* systemInfo();
    // Null when this build has no interface.
    static QWidget* mainWindow();

    // The working document, made by the first call.
    std::shared_ptr<app::model::FVDocument> getDocument();
    // Each made by its first call.
    QWidget* getMainWindow();
    std::shared_ptr<toolbox::qt::ui::OperationManager> getOperationManager();
    sSystemInfo* getSystemInfo();

    // Chooses and starts the PDF engine with the PDF services, the marks read
    // from the folders given, then loads the start-up preset.
    void initializePDFEngine(const pdf::MarkFolders& markFolders = pdf::userMarkFolders());
    // The PDF named on the command line, or the document active in Acrobat.
    void openStartDocument();
    // Makes the file the job's source; a file that cannot be opened throws and
    // changes nothing. With a descriptor the file open there is read, and the
    // path only names it.
    void openSourceDocument(const QString& path, int descriptor = -1);
    // A preset that cannot be read resets the job and is reported; a missing
    // file is ignored. Returns the settings whose stored values could not be
    // read and took their defaults, which the interface shows the user.
    toolbox::qt::model::UnreadProperties loadPreset(const QString& path);
    // The same of the preset read already from the path.
    toolbox::qt::model::UnreadProperties loadPreset(const QString& path, const QByteArray& content);
    // Throws the file writer's errors.
    void savePreset(const QString& path);
    void resetDocument();
    // Every export sheet into the file, with progress and cancel; any thread.
    // False when the operation was cancelled before the file was written:
    // nothing was (pdf::Streamer::exportToDestination).
    bool exportImposedPDF(const QString& path, toolbox::qt::ui::LongOperation* operation);
    // Every export sheet into the file, then the preflight's verdict; false,
    // with nothing written, when the abort flag was set first.
    bool imposeWholeDocumentConsole(const QString& path, const std::atomic<bool>* abort = nullptr);
    // The export sheets compared with the reference file's snapshot.
    test::SnapshotComparison runImpositionTest(const QString& referencePath);
    // The files of an imposition regression test of the current job: its
    // snapshot, preset and source, and the imposed sheets as images.
    void generateTestPackage(const QString& folder);
    // Copies the built-in mark files into the user's images folder, where a
    // kind's folder is missing. The folders to read the marks from: the
    // user's, and the built-in files where a folder cannot be made.
    static pdf::MarkFolders installBuiltInMarkImages();
    // Releases the interface's objects, keeps the working settings of an
    // interface run as the main preset, releases the document and finalises
    // the PDF services.
    void shutdown();
    // What the shutdown writes, with nothing released: the working settings
    // of an interface run as the main preset, and the settings.
    void saveRunState();

public slots:
    void onSettingsChanged(QString paramName);

private:
    AppController();
    ~AppController() override;

    // The start-up preset is the user's saved state, not the job being run:
    // a command-line run reports its failure as a warning and goes on. The
    // undo stack starts empty afterwards.
    void loadStartupPreset(const QString& path);
    enum class ePresetRole { Job, Startup };
    // The preset's content when it was read already, else the file's.
    toolbox::qt::model::UnreadProperties readPreset(const QString& path, const std::optional<QByteArray>& content,
                                                    ePresetRole role);
    void saveWorkingSettings();

    QSharedPointer<QUndoStack> m_undoStack;
    std::shared_ptr<app::model::FVDocument> m_document;
    std::shared_ptr<QWidget> m_mainWindow;
    std::shared_ptr<toolbox::qt::ui::OperationManager> m_operationManager;
    std::unique_ptr<sSystemInfo> m_systemInfo;
};
