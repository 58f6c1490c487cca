#include "application/Shell/CommandLineMode.h"

#include "application/Shell/CommandLineRuns.h"
#include "application/Shell/RunOutcomeRecord.h"
#include "application/Shell/StartupOptions.h"
#include "application/Shell/Usage.h"

#include <algorithm>

namespace {

using Run = int (*)(const ParametersParser&);

// One unattended run: the option that asks for it, the number of file names
// it takes (any when negative) and the run itself.
struct RunKind
{
    const char* option;
    int files;
    Run run;
};

const RunKind runKinds[] = {
    {"impose", 2, runImposition},     {"imposition-test", 1, runImpositionTest},
    {"rasterize", 1, runRasterize},   {"internal-tests", -1, runInternalTests},
    {"raster-pdf", -1, runRasterPdf},
};

// Every option some mode of the program reads.
const QStringList knownOptions = {
    // the runs
    "impose",
    "preset",
    "project",
    "imposition-test",
    "reference",
    "rasterize",
    "prefix",
    "dpi",
    "from",
    "count",
    "internal-tests",
    "resources",
    "output_dir",
    "raster-pdf",
    "ignore-preflight",
    "help",
    // what a job hands its child open (InheritedFiles.h)
    "source-fd",
    "preset-fd",
    // start-up and the other modes
    "engine",
    "log-file",
    "crashdump",
    "crashlog",
    "spix",
    "pipe",
    "install-plugins",
    "uninstall-plugins",
};

bool asks(const ParametersParser& parser, const RunKind& kind)
{
    return parser.arg(QLatin1String(kind.option)).has_value();
}

// The usage is a run of its own only when asked for without file names or a run.
bool asksForUsageAlone(const ParametersParser& parser)
{
    return parser.arg(QStringLiteral("help")) && parser.filenames().isEmpty() &&
           std::none_of(std::begin(runKinds), std::end(runKinds),
                        [&parser](const RunKind& kind) { return asks(parser, kind); });
}

// An option after the first file name is taken as one more file name.
QString misplacedOptionsHint(const QStringList& files)
{
    if (std::any_of(files.begin(), files.end(), [](const QString& file) { return file.startsWith("--"); }))
        return QStringLiteral("; options go before file names");
    return QString();
}

// "--impose needs two file names, got 3: a.pdf, b.pdf, --dpi=9; options go before file names"
QString wrongFileCount(const RunKind& kind, const QStringList& files)
{
    const QString needed = kind.files == 1 ? QStringLiteral("one file name") : QStringLiteral("two file names");
    QString text = QStringLiteral("--%1 needs %2, got %3").arg(QLatin1String(kind.option), needed).arg(files.size());
    if (!files.isEmpty())
        text += QStringLiteral(": ") + files.join(QStringLiteral(", "));
    return text + misplacedOptionsHint(files);
}

// "no run asked for with in.pdf, out.pdf: add --impose, --imposition-test,
// --rasterize, --internal-tests or --raster-pdf"
QString noRunAskedFor(const QStringList& files)
{
    QStringList runs;
    for (const RunKind& kind : runKinds)
        runs.append(QStringLiteral("--") + QLatin1String(kind.option));
    const QString last = runs.takeLast();
    QString text = QStringLiteral("no run asked for");
    if (!files.isEmpty())
        text += QStringLiteral(" with ") + files.join(QStringLiteral(", "));
    text += QStringLiteral(": add %1 or %2").arg(runs.join(QStringLiteral(", ")), last);
    return text + misplacedOptionsHint(files);
}

QStringList unknownOptions(const ParametersParser& parser)
{
    QStringList unknown;
    for (const QString& name : parser.args()) {
        if (!knownOptions.contains(name))
            unknown.append(QStringLiteral("--") + name);
    }
    return unknown;
}

} // namespace

int runCommandLineMode(const StartupOptions& options)
{
    const ParametersParser& parser = *options.parser();
    // A script must not take a mistyped option for a job done.
    const QStringList unknown = unknownOptions(parser);
    if (!unknown.isEmpty()) {
        logRunError((unknown.size() == 1 ? QStringLiteral("unknown option ") : QStringLiteral("unknown options ")) +
                    unknown.join(QStringLiteral(", ")));
        return -1;
    }
    const QString valuedSwitch = options.switchGivenValue();
    if (!valuedSwitch.isEmpty()) {
        logRunError(valuedSwitch.section(QLatin1Char('='), 0, 0) + QStringLiteral(" takes no value, got ") +
                    valuedSwitch);
        printUsage();
        return -1;
    }
    const QString badNumber = options.badNumber();
    if (!badNumber.isEmpty()) {
        logRunError(badNumber);
        return -1;
    }
    const QStringList& files = parser.filenames();
    for (const RunKind& kind : runKinds) {
        if (asks(parser, kind) && (kind.files < 0 || kind.files == files.size()))
            return kind.run(parser);
    }
    for (const RunKind& kind : runKinds) {
        if (asks(parser, kind)) {
            logRunError(wrongFileCount(kind, files));
            return -1;
        }
    }
    if (asksForUsageAlone(parser)) {
        printUsage();
        return 0;
    }
    logRunError(noRunAskedFor(files));
    printUsage();
    return -1;
}

bool commandLineAsksForUsageAlone(const StartupOptions& options)
{
    return asksForUsageAlone(*options.parser());
}
