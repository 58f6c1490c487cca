/*
 * Makes and hands out the objects that live as long as the interface, and releases them at
 * shutdown. The static accessors lead through the one instance to its getters, which make their
 * object on first request. The undo stack is there from construction and is shared with the
 * document. Two notices also pass through here: the measurement unit goes from the settings to the
 * data providers, and a loaded preset goes from the document to the message dispatcher.
 */
#include "application/Shell/AppController.h"

#include "PDF/Objects/Services.h"
#include "app/model/FVDocument.h"
#include "application/Shell/InterfaceHooks.h"
#include "basics/MessageDispatcher.h"
#include "basics/Settings.h"
#include "basics/SettingsKeys.h"
#include "basics/SystemInfo.h"
#include "toolbox/qt/ui/DataProvidersManager.h"
#include "toolbox/qt/ui/OperationManager.h"
#include "toolbox/units/length.h"

#include <QWidget>

AppController& AppController::instance()
{
    static AppController controller;
    return controller;
}

QSharedPointer<QUndoStack> AppController::undoStack()
{
    return instance().m_undoStack;
}

std::shared_ptr<app::model::FVDocument> AppController::document()
{
    return instance().getDocument();
}

sSystemInfo* AppController::systemInfo()
{
    return instance().getSystemInfo();
}

QWidget* AppController::mainWindow()
{
    return instance().getMainWindow();
}

AppController::AppController()
    : m_undoStack(new QUndoStack)
{
    connect(&Settings::instance(), &Settings::parameterChanged, this, &AppController::onSettingsChanged);
    // The signal reports only later changes, so the unit already stored is applied by a direct
    // call.
    onSettingsChanged(QLatin1String(settings_keys::measurement));
}

AppController::~AppController() = default;

std::shared_ptr<app::model::FVDocument> AppController::getDocument()
{
    if (m_document)
        return m_document;
    m_document = std::make_shared<app::model::FVDocument>(m_undoStack);
    // Loading a preset replaces the document's root; resetting it keeps the root.
    connect(
        m_document.get(), &toolbox::qt::model::Document::modelObjectChanged, m_document.get(),
        [this] { MessageDispatcher::instance().publish(QString::fromLatin1(presetLoadedSubject), this, QVariant()); },
        Qt::DirectConnection);
    return m_document;
}

QWidget* AppController::getMainWindow()
{
    const auto& create = InterfaceHooks::instance().createMainWindow;
    // Without a hook the result is null and nothing is remembered, so a hook set later still takes
    // effect on the next call.
    if (!m_mainWindow && create)
        m_mainWindow = create();
    return m_mainWindow.get();
}

std::shared_ptr<toolbox::qt::ui::OperationManager> AppController::getOperationManager()
{
    if (!m_operationManager)
        m_operationManager = std::make_shared<toolbox::qt::ui::OperationManager>();
    return m_operationManager;
}

sSystemInfo* AppController::getSystemInfo()
{
    if (!m_systemInfo)
        m_systemInfo = std::make_unique<sSystemInfo>();
    return m_systemInfo.get();
}

void AppController::onSettingsChanged(QString paramName)
{
    if (paramName != QLatin1String(settings_keys::measurement))
        return;
    toolbox::qt::ui::DataProvidersManager::instance().setCurrentUnits(
        static_cast<toolbox::physical::units::length>(Settings::instance().measurementUnits()));
}

void AppController::shutdown()
{
    m_mainWindow.reset();
    m_operationManager.reset();
    // Must come before the document is released: saveWorkingSettings writes nothing once
    // m_document is null. A getter called after the shutdown would make its object anew.
    saveRunState();
    m_document.reset();
    pdf::Services::instance().finalize();
}

void AppController::saveRunState()
{
    saveWorkingSettings();
    Settings::instance().save();
}
