#include "application/Shell/StartupOptions.h"

#include "basics/FileNames.h"

#include <climits>

namespace {

// The options that are given or not: "--ignore-preflight=false" must not skip
// the preflight, nor "--uninstall-plugins=no" remove the plug-in.
const QStringList switches = {
    "uninstall-plugins", "ignore-preflight", "impose",     "imposition-test",
    "rasterize",         "internal-tests",   "raster-pdf", "help",
};

// The options whose value is a number, with the numbers they take: a script
// must not take a run with a default in place of its mistyped value for its job.
struct NumberOption
{
    const char* name;
    int minimum;
    int maximum;
    // What the range means, for a value outside it; none for any whole number.
    const char* range;
    // "--spix" alone asks for the port of FOLVANE_SPIX_PORT.
    bool mayHaveNoValue;
};

const NumberOption numberOptions[] = {
    {"dpi", 1, INT_MAX, "the resolution must be above 0", false},
    // A first page below 2 is the first page, a count below 0 runs to the last page.
    {"from", INT_MIN, INT_MAX, nullptr, false},
    {"count", INT_MIN, INT_MAX, nullptr, false},
    {"spix", 0, 65535, "a port is 0 to 65535", true},
};

// Why the option's value is refused; empty when it is fine.
QString numberProblem(const NumberOption& option, const QString& value)
{
    const QString name = QLatin1String(option.name);
    if (value.isNull())
        return option.mayHaveNoValue ? QString() : QStringLiteral("--%1: no number given").arg(name);
    bool isNumber = false;
    // Read as intOption reads it.
    const int number = value.toInt(&isNumber, 10);
    if (!isNumber)
        return QStringLiteral("--%1=%2: not a whole number").arg(name, value);
    if (number < option.minimum || number > option.maximum)
        return QStringLiteral("--%1=%2: %3").arg(name, value, QLatin1String(option.range));
    return QString();
}

} // namespace

StartupOptions& StartupOptions::instance()
{
    static StartupOptions options;
    return options;
}

void StartupOptions::parse(const QStringList& arguments)
{
    m_parser = std::make_shared<const ParametersParser>(arguments);
    detectMode();
}

void StartupOptions::detectMode()
{
    m_mode = eApplicationMode::CommandLine;
    m_sourcePDF.clear();
    m_pipeName.clear();

    if (!crashDump().isEmpty()) {
        m_mode = eApplicationMode::CrashReport;
        return;
    }
    // Refused by the command line, whatever mode they ask for.
    if (!switchGivenValue().isEmpty() || !badNumber().isEmpty())
        return;
    const QStringList names = m_parser->args();
    const QStringList& files = m_parser->filenames();
    // The interface opens one PDF at most; any other file names ask for a
    // run that is not there, which the command line reports.
    const bool interfaceFiles =
        files.isEmpty() || (files.size() == 1 && aux::hasSuffix(files.first(), QStringLiteral("pdf")));
    if ((names.isEmpty() || names == QStringList{QStringLiteral("spix")}) && interfaceFiles) {
        m_mode = eApplicationMode::Standalone;
        if (!files.isEmpty())
            m_sourcePDF = files.first();
    } else if (names == QStringList{QStringLiteral("pipe")} && files.isEmpty()) {
        m_pipeName = firstValue(QStringLiteral("pipe"));
        m_mode = eApplicationMode::AcrobatPipe;
    }
    if (has(QStringLiteral("install-plugins")) || has(QStringLiteral("uninstall-plugins")))
        m_mode = eApplicationMode::PluginInstall;
}

QString StartupOptions::firstValue(const QString& name) const
{
    return m_parser ? m_parser->arg(name, QString()) : QString();
}

bool StartupOptions::has(const QString& name) const
{
    return m_parser && m_parser->arg(name).has_value();
}

QString StartupOptions::engineName() const
{
    return firstValue(QStringLiteral("engine"));
}

QString StartupOptions::logFile() const
{
    return firstValue(QStringLiteral("log-file"));
}

QString StartupOptions::crashDump() const
{
    return firstValue(QStringLiteral("crashdump"));
}

QString StartupOptions::crashLog() const
{
    return firstValue(QStringLiteral("crashlog"));
}

QString StartupOptions::installPluginsPlan() const
{
    return firstValue(QStringLiteral("install-plugins"));
}

bool StartupOptions::uninstallPlugins() const
{
    return has(QStringLiteral("uninstall-plugins"));
}

bool StartupOptions::isSpixEnabled() const
{
    return has(QStringLiteral("spix"));
}

int StartupOptions::spixPort() const
{
    return m_parser ? intOption(*m_parser, QStringLiteral("spix"), -1) : -1;
}

bool StartupOptions::ignorePreflight() const
{
    return has(QStringLiteral("ignore-preflight"));
}

QString StartupOptions::switchGivenValue() const
{
    for (const QString& name : switches) {
        const std::optional<QString> value = m_parser ? m_parser->arg(name) : std::nullopt;
        if (value && !value->isNull())
            return QStringLiteral("--%1=%2").arg(name, *value);
    }
    return QString();
}

QString StartupOptions::badNumber() const
{
    for (const NumberOption& option : numberOptions) {
        const std::optional<QString> value = m_parser ? m_parser->arg(QLatin1String(option.name)) : std::nullopt;
        if (!value)
            continue;
        const QString problem = numberProblem(option, *value);
        if (!problem.isEmpty())
            return problem;
    }
    return QString();
}
