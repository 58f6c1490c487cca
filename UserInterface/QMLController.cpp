/*
 * Gives the QML views access to the program's objects and ties their lifetimes to the right owner.
 * Objects owned elsewhere are marked as such on each read, while several presenters are created
 * when first asked for and then reused. Those held by guarded pointers are removed early by
 * releaseObjects(), as the controller itself is a static that lasts until the process ends. The
 * update checker is started separately and may open the update popup through a signal, at most
 * once.
 */
#include "UserInterface/QMLController.h"

#include "PDF/Objects/Info.h"
#include "PDF/Objects/ResourceFolders.h"
#include "PDF/Objects/Services.h"
#include "UserInterface/ResourceList.h"
#include "app/model/FVDocument.h"
#include "app/model/marks/MarksList.h"
#include "application/Shell/AppController.h"
#include "application/Shell/StartupOptions.h"
#include "application/Updates/UpdateCheckerBridge.h"
#include "basics/MessageDispatcher.h"
#include "basics/SettingsKeys.h"
#include "basics/StandardFolders.h"
#include "toolbox/platform/ProductIdentity.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTimer>

namespace declarative {

namespace {

// Objects that others own: the engine must never delete them.
template <typename Object>
Object* programOwned(Object* object)
{
    // QML may take over a parentless object that a call returns to it, and garbage collection
    // would then delete it. Setting the ownership explicitly rules that out. Null is passed
    // through.
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

} // namespace

QMLController& QMLController::instance()
{
    static QMLController controller;
    return controller;
}

QMLController::QMLController()
{
    m_starTargets = new ResourceList(this, pdf::eResourceType::StarTarget);
    m_bullEyes = new ResourceList(this, pdf::eResourceType::BullEye);
    m_colorBars = new ResourceList(this, pdf::eResourceType::ColorBar);
    m_customMarks = new ResourceList(this, pdf::eResourceType::CustomMark);
    // Marks of a loaded or edited list may name images no folder holds.
    m_marksListener = MessageDispatcher::instance().registerListener(
        QString::fromLatin1(app::model::MarksList::changedSubject),
        [this](MessageDispatcher::SenderPtr, const QVariant&) { invalidateResourceLists(); });
}

QMLController::~QMLController()
{
    // The listener's lambda captures this, so it must not be called once the controller is gone.
    QObject::disconnect(m_marksListener);
}

void QMLController::invalidateResourceLists()
{
    // The notification's data is not examined, so all four lists are refreshed whichever kind of
    // mark changed.
    for (ResourceList* list : {m_starTargets, m_bullEyes, m_colorBars, m_customMarks})
        list->invalidate();
}

QObject* QMLController::starTargetImages() const
{
    return m_starTargets;
}

QObject* QMLController::bullEyeImages() const
{
    return m_bullEyes;
}

QObject* QMLController::colorBarImages() const
{
    return m_colorBars;
}

QObject* QMLController::customMarkImages() const
{
    return m_customMarks;
}

QObject* QMLController::document() const
{
    return programOwned(AppController::document().get());
}

bool QMLController::isStandalone() const
{
    return StartupOptions::instance().mode() == eApplicationMode::Standalone;
}

bool QMLController::hasWorkingDocument() const
{
    return pdf::Info().hasDocument();
}

pdf::preflight::Dashboard* QMLController::preflightDashboard() const
{
    return programOwned(pdf::Services::dashboard().get());
}

InstallerPresenter* QMLController::pluginInstaller()
{
    // The guarded pointer is null before the first read and again after releaseObjects(), so a
    // read after that would create a new presenter.
    if (!m_pluginInstaller) {
        m_pluginInstaller = new InstallerPresenter;
        m_pluginInstaller->setParent(this);
    }
    return m_pluginInstaller;
}

ToolbarPresenter* QMLController::toolbar()
{
    if (!m_toolbar)
        m_toolbar = new ToolbarPresenter(this);
    return m_toolbar;
}

PreviewPresenter* QMLController::preview()
{
    // Creating the presenter already connects it to the settings and the dispatcher and runs its
    // first rebuild, so the first read costs more than later ones.
    if (!m_preview)
        m_preview = new PreviewPresenter(this);
    return m_preview;
}

MainWindow* QMLController::window() const
{
    // The cast gives null if the main window is of another class, and views then receive null.
    return programOwned(qobject_cast<MainWindow*>(AppController::mainWindow()));
}

PresetsManager* QMLController::presets() const
{
    return programOwned(&PresetsManager::instance());
}

Settings* QMLController::settings() const
{
    return programOwned(&Settings::instance());
}

UpdateCheckerPresenter* QMLController::updates()
{
    // Lowered even when there is no checker yet, so an early read also keeps the updateFound
    // handler from emitting menuHelpCheckForUpdates.
    m_updatePopupPending = false;
    return m_updateChecker ? programOwned(m_updateChecker->presenter().get()) : nullptr;
}

AboutPresenter* QMLController::about()
{
    // This presenter has no parent and is kept by the shared pointer, so it relies on the
    // ownership mark to stay out of the engine's hands.
    if (!m_about)
        m_about = std::make_shared<AboutPresenter>();
    return programOwned(m_about.get());
}

QtErrorHandling* QMLController::errorHandler() const
{
    return programOwned(&QtErrorHandling::instance());
}

QUrl QMLController::systemFolderUrl() const
{
    return QUrl::fromLocalFile(appDataLocation() + QStringLiteral("/logs"));
}

QUrl QMLController::resourcesFolderUrl() const
{
    return QUrl::fromLocalFile(pdf::resourcesRootDirectory());
}

void QMLController::quit()
{
    // The delay lets the QML handler that called this finish before the application begins to shut
    // down.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}

QUrl QMLController::websiteUrl(const QString& path) const
{
    // The stored setting takes precedence; the address built from the product's domain is only its
    // default.
    const QString site = Settings::instance()
                             .get(QLatin1String(settings_keys::websiteUrl),
                                  QStringLiteral("https://") + QLatin1String(product::organisationDomain))
                             .toString();
    // A path starting with a slash replaces any path in the site's address, a relative one is
    // resolved against it, and a complete URL is returned unchanged.
    return QUrl(site).resolved(QUrl(path));
}

void QMLController::startUpdateChecker()
{
    m_updateChecker = std::make_shared<UpdateChecker>(std::make_shared<UpdateCheckerBridge>());
    // Connected before start(), so that no result can arrive unheard.
    connect(m_updateChecker.get(), &UpdateChecker::updateFound, this, [this] {
        if (!m_updatePopupPending)
            return;
        // Nothing raises this flag again, so later finds, even from a replacement checker, do not
        // open the popup.
        m_updatePopupPending = false;
        emit menuHelpCheckForUpdates();
    });
    m_updateChecker->start();
}

void QMLController::releaseObjects()
{
    // Deleting a child also removes it from the controller's list of children and clears its
    // guarded pointer, so nothing is deleted twice. Pointers never filled are null, for which
    // delete does nothing. The preview takes its sheet proxies with it.
    delete m_pluginInstaller;
    delete m_toolbar;
    delete m_preview;
    m_updateChecker.reset();
}

} // namespace declarative
