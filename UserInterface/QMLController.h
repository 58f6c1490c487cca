#pragma once

#include "PDF/Preview/Preflight/Dashboard.h"
#include "UserInterface/AboutPresenter.h"
#include "UserInterface/MainWindow.h"
#include "UserInterface/Preview/PreviewPresenter.h"
#include "UserInterface/ShuffleEditor/ShuffleEditorPresenter.h"
#include "UserInterface/ToolbarPresenter.h"
#include "UserInterface/Translation/TranslationsPresenter.h"
#include "app/model/DocumentModel.h"
#include "application/Batch/BatchModeController.h"
#include "application/HotFolders/HotFoldersController.h"
#include "application/Installer/InstallerPresenter.h"
#include "application/Shell/PresetsManager.h"
#include "application/Shell/QtErrorHandling.h"
#include "application/Updates/UpdateChecker.h"
#include "basics/Settings.h"
#include "toolbox/qt/ui/LongOperation.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

namespace declarative {

class ResourceList;

// `app` of the QML views: the one object through which they reach the
// program. It forwards to the application controller, the settings, the PDF
// services and the presets, makes value providers and presenters on request,
// and carries the main menu's requests as signals. Main thread, one per process.
//
// What a create... or make... method returns belongs to the QML engine; the
// presenters made on first read are children of `app`; the working document
// and the services stay with their owners.
class QMLController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* starTargetImages READ starTargetImages CONSTANT)
    Q_PROPERTY(QObject* bullEyeImages READ bullEyeImages CONSTANT)
    Q_PROPERTY(QObject* colorBarImages READ colorBarImages CONSTANT)
    Q_PROPERTY(QObject* customMarkImages READ customMarkImages CONSTANT)
    Q_PROPERTY(QObject* document READ document CONSTANT)
    Q_PROPERTY(bool isStandalone READ isStandalone CONSTANT)
    Q_PROPERTY(bool hasWorkingDocument READ hasWorkingDocument NOTIFY hasWorkingDocumentChanged)
    Q_PROPERTY(bool isDebug READ isDebug CONSTANT)
    Q_PROPERTY(pdf::preflight::Dashboard* preflightDashboard READ preflightDashboard CONSTANT)
    Q_PROPERTY(InstallerPresenter* pluginInstaller READ pluginInstaller CONSTANT)
    Q_PROPERTY(ToolbarPresenter* toolbar READ toolbar CONSTANT)
    Q_PROPERTY(declarative::PreviewPresenter* preview READ preview CONSTANT)
    Q_PROPERTY(MainWindow* window READ window CONSTANT)
    Q_PROPERTY(PresetsManager* presets READ presets CONSTANT)
    Q_PROPERTY(Settings* settings READ settings CONSTANT)
    Q_PROPERTY(UpdateCheckerPresenter* updates READ updates CONSTANT)
    Q_PROPERTY(AboutPresenter* about READ about CONSTANT)
    Q_PROPERTY(QtErrorHandling* errorHandler READ errorHandler CONSTANT)
    Q_PROPERTY(QUrl systemFolderUrl READ systemFolderUrl CONSTANT)
    Q_PROPERTY(QUrl resourcesFolderUrl READ resourcesFolderUrl CONSTANT)

public:
    static QMLController& instance();
    ~QMLController() override;

    QObject* starTargetImages() const;
    QObject* bullEyeImages() const;
    QObject* colorBarImages() const;
    QObject* customMarkImages() const;
    // Marked as the program's on every read, so the engine never deletes it.
    QObject* document() const;
    // The standalone interface, not the one driven by Acrobat.
    bool isStandalone() const;
    bool hasWorkingDocument() const;
    bool isDebug() const { return false; }
    pdf::preflight::Dashboard* preflightDashboard() const;
    InstallerPresenter* pluginInstaller();
    ToolbarPresenter* toolbar();
    PreviewPresenter* preview();
    // Made on first read when the program has none yet.
    MainWindow* window() const;
    PresetsManager* presets() const;
    Settings* settings() const;
    // Null until the first update checker was started. Ends the chance of the
    // automatic start-up check and of the update popup opening by itself:
    // only the update popup reads it.
    UpdateCheckerPresenter* updates();
    AboutPresenter* about();
    QtErrorHandling* errorHandler() const;
    // The folder of the log files.
    QUrl systemFolderUrl() const;
    // The folder holding the four mark folders.
    QUrl resourcesFolderUrl() const;
    // The page at the path ("/folvane/") of the maker's website.
    Q_INVOKABLE QUrl websiteUrl(const QString& path) const;

    // Null for a null source.
    Q_INVOKABLE QObject* createListenerQObj(QObject* source, const QString& keyPath);
    // Null for a null source or a key the store does not have; a key it does not
    // have is also a warning of the calling view's engine.
    Q_INVOKABLE QObject* createProvider(toolbox::qt::model::DataStore* source, const QString& propertyName,
                                        const QVariantMap& params = {});
    Q_INVOKABLE QObject* createProviderSheetSizeIndex(app::model::DocumentModel* source);
    Q_INVOKABLE QObject* createProviderQObj(QObject* source, const QString& propertyName);
    // A new presenter for the translation editor, sharing the application's
    // translation manager.
    Q_INVOKABLE TranslationsPresenter* makeTranslationsPresenter();
    // The shuffle editor on the job's rules; its commit stores them in the
    // job as one undo step. Null for a null source.
    Q_INVOKABLE ShuffleEditorPresenter* makeShuffleEditorPresenter(app::model::DocumentModel* source);
    // The shuffle editor on these values; the caller connects its rulesChanged.
    Q_INVOKABLE ShuffleEditorPresenter* makePreprocessorShuffleEditorPresenter(int cols, int rows, int groupSize,
                                                                               const QString& rules, int pageCount);
    // The controllers of the batch and hot-folders views, one per opening of
    // the view, which disposes of it before letting it go.
    Q_INVOKABLE BatchModeController* makeBatchModeController();
    Q_INVOKABLE HotFoldersController* makeHotFoldersController();

    // Swaps the sheet's width and height as one undo step.
    Q_INVOKABLE void sheetSwitchOrientation(app::model::DocumentModel* source);
    // A preset file (by its suffix "fvPreset", any case) is loaded into the job
    // and gives false; anything else is opened as the source PDF, an empty path
    // closing it, and gives true. A failure is reported and gives false.
    Q_INVOKABLE bool loadFile(QString path);
    // Only to a file with the suffix "fvPreset"; false after a reported failure.
    Q_INVOKABLE bool exportPreset(QString path);
    Q_INVOKABLE void revealPathInBrowser(const QString& path);
    // On the next turn of the event loop.
    Q_INVOKABLE void quit();
    // The recent files, most recent first: {name, path} each.
    Q_INVOKABLE QVariantList mru() const;
    // Runs the function as one undo step.
    Q_INVOKABLE void transaction(const QJSValue& func);
    // -1 unless the job's layout is a saddle-stitched booklet.
    Q_INVOKABLE int pagesPerBookletSignature() const;
    // True while no source document is open.
    Q_INVOKABLE bool sourceDocumentIsScanned() const;
    Q_INVOKABLE void presetReset();
    Q_INVOKABLE void presetLoad(const QString& name);
    // The export's proposed target: a path, or in the interface driven by
    // Acrobat the new document's name.
    Q_INVOKABLE QString makeOutputPathOrName() const;
    // The export of the job to the path or name, prepared but not started.
    Q_INVOKABLE toolbox::qt::ui::LongOperation* generate(const QString& pathOrName);
    // A failure is reported with its reason.
    Q_INVOKABLE void generateTestPackage(const QString& directory);

    // Called by the main window when it is shown: a new update checker
    // replaces the previous one and schedules its start-up check.
    void startUpdateChecker();
    // Once, at interface shutdown: the presenters made on first read and the
    // update checker go.
    void releaseObjects();

signals:
    void workInProgressChanged();
    void appQuitRequested();
    void hasWorkingDocumentChanged();
    void sourceDocumentChanged();
    void menuFileBatchProcessing();
    void menuFileHotFolders();
    void menuFileSettings();
    void menuHelpTutorials();
    void menuHelpVisitWebsite();
    void menuHelpCheckForUpdates();
    void menuHelpOpenSystemFolder();
    void menuHelpAbout();
    void menuHelpLanguageEditTranslations();

private:
    QMLController();

    void invalidateResourceLists();

    QPointer<InstallerPresenter> m_pluginInstaller;
    QPointer<ToolbarPresenter> m_toolbar;
    QPointer<PreviewPresenter> m_preview;
    std::shared_ptr<AboutPresenter> m_about;
    std::shared_ptr<UpdateChecker> m_updateChecker;
    bool m_updatePopupPending = true;
    ResourceList* m_colorBars;
    ResourceList* m_bullEyes;
    ResourceList* m_starTargets;
    ResourceList* m_customMarks;
    QMetaObject::Connection m_marksListener;
};

} // namespace declarative
