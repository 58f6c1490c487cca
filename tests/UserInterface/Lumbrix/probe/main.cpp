#include "UserInterface/Lumbrix/QmlUserInterface.h"
#include "UserInterface/Lumbrix/message_box.h"
#include "basics/MsgBox.h"

#include <QApplication>
#include <QTextStream>

// A child process for the scripted-mode tests: one call of each kind, with
// the answers printed one a line. It relies on FOLVANE_UI_LOG, or it would
// open real windows.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QmlUserInterface ui(nullptr, nullptr);
    QTextStream out(stdout);

    out << ui.openFileDialog("Import Preset", "/presets", {{"Folvane Presets", "fvPreset"}}) << '\n';
    out << (ui.yesNoMessage("Deleting Preset", "Delete it?") ? "yes" : "no") << '\n';
    ui.popupMenu({{"Rename", "F2", true, false, [&out] { out << "renamed\n"; }, false}}, QPoint(10, 10));
    MsgBox::alert("Fatal Error", "The program stopped", "See the log", nullptr);
    toolbox::qt::ui::message_box::alert("Folvane", "Cannot open the file", "It is damaged", nullptr);
    out << ui.saveFileDialog("Save PDF Document", "/jobs/out.pdf", {{"PDF Documents", "pdf"}}) << '\n';
    return 0;
}
