/*
 * Puts the plug-in's menu into the host and drives an imposition run from it. The menu callbacks
 * lead to runImposition, which checks the copy permission, and on to runServer, which starts a
 * Communicator and then shows the progress window. The run reports back through
 * onCommunicationDone, which closes the window, and onCommunicationFree, which drops the
 * communicator. A non-null m_communicator is also the sign that a run is in progress.
 */
#include "plugin/Plugin.h"

#include "plugin/AcrobatUI/Menu.h"
#include "plugin/VozaruzArorary/AcrobatFactory.h"
#include "plugin/WorkingModalDialog/WorkingModalDialog.h"
#include "plugin/sdk/PICalls.h"
#include "plugin/utils/Global.h"
#include "plugin/utils/Utils.h"
#include "toolbox/logger/log.h"
#include "toolbox/platform/ProductIdentity.h"

namespace fv {
namespace {

constexpr char permissionAlert[] =
    "This file can not be imposed due to the permission restrictions for page copying.\n\n"
    "Remove the lock via the Document permissions in order to be able to use this PDF with Folvane.";

// Before "Advanced", else "Window", else "Help", else at the end.
AVMenuIndex menuPosition()
{
    for (const char* neighbour : {"Advanced", "Window", "Help"}) {
        const AVMenuIndex index = acrobat::ui::Menu::menuIndexByName(neighbour);
        if (index != BAD_MENU_INDEX)
            return index;
    }
    return APPEND_MENU;
}

} // namespace

// make_id("Run") gives "FVV3:Menu:Run".
std::string make_id(const std::string& name)
{
    return std::string("FVV3:") + "Menu" + ":" + name;
}

Plugin& Plugin::instance()
{
    static Plugin plugin;
    return plugin;
}

void Plugin::initialize()
{
    if (m_initialized)
        return;
    platform::global::initialize();
    toolbox::logger::info() << "Folvane v" << product::versionMajor << "." << product::versionMinor << "."
                            << product::versionPatch << product::versionSuffix;

    m_menu = std::make_shared<acrobat::ui::Menu>(make_id("Imposition"), "Imposition", menuPosition());
    // The callbacks hold a bare this, which stays valid because the only Plugin is the static in
    // instance().
    m_menu->addMenuItem(
        make_id("Run"), "Impose...", [this] { runImposition(); }, [this] { return canRunImposition(); });
    m_menu->addMenuItem("FVV3:Imposition_Separator", "-", acrobat::ui::commandEmpty, acrobat::ui::enabledAlways);
    m_menu->addMenuItem(
        make_id("Website"), "Website", [this] { openWebsite(); }, acrobat::ui::enabledAlways);

    toolbox::logger::info() << "Plugin initialization done";
    // Set last, so if a step above throws, a later call builds the menu again.
    m_initialized = true;
}

void Plugin::finalize()
{
    toolbox::logger::info() << "Unloading plugin...";
    // The menu goes before the registry, because its enabled test asks the registry for the active
    // document.
    m_menu.reset();
    acrobat::AcrobatFactory::instance().finalize();
    platform::global::finalize();
    toolbox::logger::info() << "Plugin unloaded";
}

bool Plugin::canRunImposition() const
{
    return !m_communicator && acrobat::AcrobatFactory::instance().hasActiveDocument();
}

void Plugin::runImposition()
{
    if (!acrobat::AcrobatFactory::instance().activeDocumentCanBeCopied()) {
        AVAlertNote(permissionAlert);
        return;
    }
    runServer();
}

void Plugin::openWebsite()
{
    platform::utils::openURL(product::websiteAddress);
}

void Plugin::runServer()
{
    m_communicator = std::make_shared<Communicator>(this);
    m_communicator->run();
    if (!m_communicator->waitForConnectionStatus()) {
        // The communicator is kept, so "Impose..." stays disabled until onCommunicationFree.
        m_modalDialog.reset();
        return;
    }
    // Kept here too: the run's end drops the plug-in's reference while the
    // window still runs below.
    const auto dialog = std::make_shared<WorkingModalDialog>();
    m_modalDialog = dialog;
    dialog->runModalSession();
}

void Plugin::onCommunicationDone()
{
    // Null when the run ends without a window having been shown.
    if (m_modalDialog)
        m_modalDialog->stopModalSession();
    m_modalDialog.reset();
}

void Plugin::onCommunicationFree()
{
    m_communicator.reset();
}

} // namespace fv
