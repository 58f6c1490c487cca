/*
 * Connects the interface to the layers below by handing them functions to call later.
 * registerUserInterface() registers the Acrobat engine at once, leaves two type registrations with
 * the model and fills the shared InterfaceHooks. The window and the controller are touched only
 * when one of those hooks runs.
 */
#include "UserInterface/InterfaceStartup.h"

#include "PDF/Acrobat/AcrobatEngine.h"
#include "UserInterface/MainMenu.h"
#include "UserInterface/MainWindow.h"
#include "UserInterface/Preview/ImageItemTx.h"
#include "UserInterface/Preview/SheetProxy.h"
#include "UserInterface/QMLController.h"
#include "app/model/TypeRegistration.h"
#include "application/Batch/BatchJob.h"
#include "application/HotFolders/HotFolderJob.h"
#include "application/Shell/InterfaceHooks.h"

#include <QJSValue>
#include <QMetaType>

namespace {

// The pointer types QML receives from `app` and its presenters.
void registerInterfaceTypes()
{
    // A pointer type needs its run-time id before QML can take it as the result of a C++ method.
    qRegisterMetaType<QJSValue>();
    qRegisterMetaType<declarative::QMLController*>();
    qRegisterMetaType<InstallerPresenter*>();
    qRegisterMetaType<AboutPresenter*>();
    qRegisterMetaType<ToolbarPresenter*>();
    qRegisterMetaType<declarative::PreviewPresenter*>();
    qRegisterMetaType<declarative::SheetProxy*>();
    qRegisterMetaType<MainWindow*>();
    qRegisterMetaType<MainMenu*>();
    qRegisterMetaType<UpdateCheckerPresenter*>();
    qRegisterMetaType<PresetsManager*>();
    qRegisterMetaType<Settings*>();
    qRegisterMetaType<QtErrorHandling*>();
    qRegisterMetaType<pdf::preflight::Dashboard*>();
    qRegisterMetaType<TranslationsPresenter*>();
    qRegisterMetaType<ShuffleEditorPresenter*>();
    qRegisterMetaType<QAbstractItemModel*>();
    qRegisterMetaType<BatchModeController*>();
    qRegisterMetaType<BatchJob*>();
    qRegisterMetaType<HotFoldersController*>();
    // The names given are the spellings under which the meta-type system finds these types, so
    // they must match the signatures that use them.
    qRegisterMetaType<HotFolderJobPtr>("HotFolderJobPtr");
    qRegisterMetaType<HotFolder*>("HotFolder*");
    qRegisterMetaType<HotFolderJob*>("HotFolderJob*");
}

} // namespace

void registerUserInterface()
{
    acrobat::registerAcrobatEngine();
    // Only the function is handed over here, so a hook set after the model has registered its
    // types would come too late.
    app::model::setRegistrationHook(app::model::LaterLayerTypes::InterfaceObjects, registerInterfaceTypes);
    app::model::setRegistrationHook(app::model::LaterLayerTypes::QmlImageItem, qml::registerImageItem);
    InterfaceHooks& hooks = InterfaceHooks::instance();
    // make_shared remembers the real type, so releasing the pointer as a QWidget still destroys a
    // whole MainWindow.
    hooks.createMainWindow = []() -> std::shared_ptr<QWidget> { return std::make_shared<MainWindow>(); };
    // The cast is unchecked: the widget passed in must be one that createMainWindow made.
    hooks.initializeMainWindow = [](QWidget& window) { static_cast<MainWindow&>(window).initialize(); };
    hooks.loadFile = [](const QString& pathOrUrl) { declarative::QMLController::instance().loadFile(pathOrUrl); };
    hooks.releaseObjects = [] { declarative::QMLController::instance().releaseObjects(); };
}
