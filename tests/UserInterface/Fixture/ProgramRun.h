#pragma once

#include "tests/application/Folvane/ProgramArguments.h"
#include "tests/support/UrlRecorder.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QTranslator>
#include <QUrl>

#include <memory>

class Application;
class MainWindow;

namespace interface_test {

// The size of the main window in the interface tests and the screenshots.
inline const QSize windowSize(1280, 800);

// How the program is started.
struct ProgramStart
{
    // The start document, as the command line names it; none when empty.
    QString pdf = {};
    // A preset file that becomes the working job, as the job kept from the
    // previous run does; the defaults when empty.
    QString preset = {};
    // The interface as the plug-in's launch runs it (its command line names a
    // pipe), `pdf` standing for the document active in Acrobat. The PDF engine
    // stays the in-process one: the engine over the pipe needs the host editor
    // answering from its start on, which a test in this process cannot be.
    bool drivenOverPipe = false;
    // The setting "DeveloperMode", read when the menu bar is built.
    bool developerMode = false;
    // Every text translated as "[context]text" (TaggingTranslator), from
    // before the window is built.
    bool taggedTexts = false;
    // Raster copies of source pages that drew slowly, which the preview shows
    // in their place. How long a page took decides, so a run on a busy
    // machine shows other sheets than one on an idle machine; pictures that
    // must come out alike on every run go without.
    bool rasterCopies = true;
    // The setting "Language", as a user who chose it finds it on the start;
    // kept from an earlier run when empty.
    QString language = {};
};

// Translates every text into "[context]text", so that a test sees which
// context each shown text was translated in.
class TaggingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};

// The program started in this process as its entry starts it, with the main
// window shown at windowSize and active. No run leaves the machine: the
// desktop's file and web handlers are recorded instead (openedUrls), the
// session bus cannot be reached, the start-up update check is off and the
// update service's address is on the loopback interface.
//
// One run per process: start-up sets up what lasts as long as the process
// (the log, the error couriers). The process needs the isolated environment of
// the interface tests' main (tests/support/IsolatedEnvironment.h).
class ProgramRun
{
public:
    explicit ProgramRun(ProgramStart start);
    // Shuts the program down as its entry does.
    ~ProgramRun();

    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    MainWindow& window() const;
    // The URLs the program asked the desktop to open, oldest first.
    const QList<QUrl>& openedUrls() const { return m_desktop->opened; }

private:
    void showDrivenOverPipe();

    ProgramStart m_start;
    std::unique_ptr<program_test::ProgramArguments> m_arguments;
    std::shared_ptr<Application> m_application;
    std::unique_ptr<folvane::test::UrlRecorder> m_desktop;
    std::unique_ptr<TaggingTranslator> m_translator;
};

} // namespace interface_test
