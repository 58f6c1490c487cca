/*
 * Carries out one run of the host: loads the plug-in, opens the documents, clicks the requested
 * menu item, waits for it to finish and prints a report. The wait serves the Qt event loop, and a
 * single timer started before the click bounds it. There are two ways to the report: the normal
 * one saves documents and unloads the plug-in, while the timeout prints what there is and ends the
 * process at once.
 */
#include "tools/acrohost/program/Run.h"

#include "tools/acrohost/Host.h"
#include "tools/acrohost/LoadedPlugin.h"
#include "tools/acrohost/document/DocumentWrite.h"
#include "tools/acrohost/program/Report.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <iostream>
#include <optional>

namespace acrohost::program {
namespace {

// Notes the title of every window shown while it exists.
class ShownWindows : public QObject
{
public:
    // Needs the QApplication to exist already. A filter on it sees the events of all objects in
    // its thread, and Qt removes the filter when this object is destroyed.
    ShownWindows() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow())
            m_titles.push_back(widget->windowTitle().toStdString());
        // False lets the event go on to its receiver; the filter only watches.
        return false;
    }

    const std::vector<std::string>& titles() const { return m_titles; }

private:
    std::vector<std::string> m_titles;
};

std::vector<Host::MenuItemState> menuItems(const Host& host)
{
    std::vector<Host::MenuItemState> items;
    for (const Host::MenuState& menu : host.menubar())
        items.insert(items.end(), menu.items.begin(), menu.items.end());
    return items;
}

// Serves the event loop until the item is enabled, then once more for what
// was queued until then.
void serveUntilEnabled(const Host& host, const std::string& item)
{
    // There is no limit here: if the item never becomes enabled, only the timer in run ends the
    // wait. The first check comes after 10 ms.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (host.isEnabled(item)) {
            poll.stop();
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
        }
    });
    poll.start(10);
    loop.exec();
}

// What the desktop shows of the plug-in's work so far.
void noteDesktop(Report& report, const Host& host, const ShownWindows& windows)
{
    report.alerts = host.alerts();
    report.urls = host.openedURLs();
    report.windows = windows.titles();
}

// The windows opened after the first `own`, saved in order when there is a folder.
std::vector<Report::Shown> shownDocuments(const Host& host, std::size_t own, const std::optional<std::string>& folder)
{
    const std::vector<Host::Window> windows = host.windows();
    std::vector<Report::Shown> shown;
    if (folder && windows.size() > own)
        QDir().mkpath(QString::fromStdString(*folder));
    for (std::size_t at = own; at < windows.size(); ++at) {
        std::string file;
        if (folder) {
            // Files are numbered from 1: with two windows of the run's own, the window at index 2
            // is saved as 1.pdf.
            file = *folder + "/" + std::to_string(at - own + 1) + ".pdf";
            writeDocument(windows[at].document, file);
        }
        shown.push_back({file, windows[at].title});
    }
    return shown;
}

} // namespace

ExitCode run(const Options& options, std::ostream& out)
{
    Host host;
    Report report;
    ShownWindows windows;
    // Declared after host, so the plug-in is destroyed first if an exception leaves this function.
    std::optional<LoadedPlugin> plugin;
    try {
        plugin.emplace(host, options.plugin);
    } catch (const std::runtime_error& e) {
        std::cerr << "acrohost: the plug-in did not load: " << e.what() << std::endl;
        // Nothing has been written to out at this point; the reason goes to stderr alone.
        return pluginNotLoaded;
    }
    report.plugin = plugin->name();
    for (const std::string& path : options.open)
        host.openInWindow(path);
    // Counted after the documents are opened, so windows beyond this number are those opened
    // later.
    const std::size_t ownWindows = host.windows().size();

    QTimer timeout;
    timeout.setSingleShot(true);
    // Fires from whichever event loop is running, which may be one nested inside the click.
    QObject::connect(&timeout, &QTimer::timeout, [&] {
        report.items = menuItems(host);
        // Without a folder nothing is saved, and these documents are printed with "-" for the
        // file.
        report.shown = shownDocuments(host, ownWindows, std::nullopt);
        noteDesktop(report, host, windows);
        print(report, out);
        std::cerr << "acrohost: timed out after " << options.timeoutSeconds << " s" << std::endl;
        // The plug-in may be in the middle of its work: nothing of it is unwound.
        std::_Exit(timedOut);
    });
    // In milliseconds; the longest timeout allowed, 86400 s, gives 86400000, which fits in an int.
    timeout.start(options.timeoutSeconds * 1000);

    if (options.invoke && host.click(*options.invoke))
        serveUntilEnabled(host, *options.invoke);
    // Stopped before saving and unloading, so the timeout cannot cut those short.
    timeout.stop();

    // Menu items and shown documents are read while the plug-in is still loaded.
    report.items = menuItems(host);
    report.shown = shownDocuments(host, ownWindows, options.shown);
    plugin.reset();
    // Read after unloading, so alerts, addresses and windows that appear during it are in the
    // report as well.
    noteDesktop(report, host, windows);
    print(report, out);
    return done;
}

} // namespace acrohost::program
