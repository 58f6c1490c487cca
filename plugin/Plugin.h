#pragma once

#include "plugin/Communicator.h"

#include <memory>
#include <string>

class WorkingModalDialog;

namespace acrobat::ui {
class Menu;
}

namespace fv {

// "FVV3:Menu:" and the name: the id of a menu or item of the plug-in.
std::string make_id(const std::string& name);

// The plug-in: its "Imposition" menu, the imposition run in progress and the
// progress window shown meanwhile. One per process, used on the editor's
// main thread only.
class Plugin : public ICommunicatorDelegate
{
public:
    static Plugin& instance();
    static constexpr char id[] = "FVV3:Imposition";

    // Opens the log and builds the menu; once per object.
    void initialize();
    // Takes the menu off the menu bar and drops the objects kept for the application.
    void finalize();

    // "Impose...": starts a run on the active document when it allows its
    // pages to be copied, else tells the user why not.
    void runImposition();
    // "Website".
    void openWebsite();

    // Starts a run and, once the application is on its way, shows the
    // progress window until the run ends. Returns at once when the launch is
    // not confirmed within 10 seconds; the run goes on without the window.
    void runServer();

    void onCommunicationDone() override;
    void onCommunicationFree() override;

private:
    Plugin() = default;

    // "Impose..." is enabled with an active document and no run in progress:
    // a second run would start a second application on the same document.
    bool canRunImposition() const;

    bool m_initialized = false;
    std::shared_ptr<Communicator> m_communicator;
    std::shared_ptr<WorkingModalDialog> m_modalDialog;
    std::shared_ptr<acrobat::ui::Menu> m_menu;
};

} // namespace fv
