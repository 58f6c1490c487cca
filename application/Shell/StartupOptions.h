#pragma once

#include "application/Shell/ParametersParser.h"

#include <QString>
#include <QStringList>

#include <memory>

enum class eApplicationMode : int {
    Unset = 0,
    CrashReport = 1,
    CommandLine = 2,
    Standalone = 3,
    AcrobatPipe = 4,
    PluginInstall = 5,
};

// The parsed command line and the application mode it selects: filled once at
// start-up on the main thread, only read afterwards.
class StartupOptions
{
public:
    static StartupOptions& instance();

    // Replaces any earlier parse.
    void parse(const QStringList& arguments);

    eApplicationMode mode() const { return m_mode; }
    // Every mode but the one driven by Acrobat.
    bool isStandalone() const { return m_mode != eApplicationMode::AcrobatPipe; }
    bool isGui() const { return m_mode == eApplicationMode::Standalone || m_mode == eApplicationMode::AcrobatPipe; }
    const QString& pipeName() const { return m_pipeName; }
    // The one PDF named for the standalone interface, as written.
    const QString& sourcePDF() const { return m_sourcePDF; }
    // Empty until parsed.
    std::shared_ptr<const ParametersParser> parser() const { return m_parser; }

    QString engineName() const;
    QString logFile() const;
    QString crashDump() const;
    // The log of the crashed run, handed to the crash-report viewer.
    QString crashLog() const;
    QString installPluginsPlan() const;
    bool uninstallPlugins() const;
    bool isSpixEnabled() const;
    // -1 without a port number.
    int spixPort() const;
    bool ignorePreflight() const;
    // The first switch (an option that is given or not) given a value, as
    // written without its quotes: "--ignore-preflight=false"; empty when none.
    QString switchGivenValue() const;
    // Why the first number option given (--dpi, --from, --count, --spix) is
    // refused, naming it with its value: "--dpi=abc: not a whole number",
    // "--from=0: pages are counted from 1"; empty when every one holds a
    // whole number in its range.
    QString badNumber() const;

private:
    StartupOptions() = default;

    void detectMode();
    QString firstValue(const QString& name) const;
    bool has(const QString& name) const;

    eApplicationMode m_mode = eApplicationMode::Unset;
    QString m_pipeName;
    QString m_sourcePDF;
    std::shared_ptr<const ParametersParser> m_parser;
};
