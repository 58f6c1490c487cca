// Many hot folders monitored at once, the program started in this process as
// the interface tests start it, with the hot-folders view open: what watching
// them costs while nothing arrives, and how long an arrival waits for its
// output. For each count of folders, in a process of its own, prints the
// threads made and the CPU used (of one core) over an idle window, the
// folders the system watches (inotify watches), and the time from a PDF's
// arrival in one of the folders to its imposed output, for a few arrivals.
//
//   hotfolders_many_bench [folders ...]    (default 1 100 500)
#include "application/HotFolders/HotFolderListFile.h"
#include "basics/ProgramPath.h"
#include "tests/UserInterface/Fixture/ProgramRun.h"
#include "tests/UserInterface/Fixture/SceneItems.h"
#include "tests/application/Jobs/SmallPdf.h"
#include "tests/support/IsolatedEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItem>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

namespace {

std::atomic<long> threadsMade{0};

} // namespace

// Every thread of the process, Qt's and the standard library's too, is made
// here: the count is exact, even for threads that live a millisecond.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*routine)(void*),
                              void* argument)
{
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto create = reinterpret_cast<Create>(::dlsym(RTLD_NEXT, "pthread_create"));
    ++threadsMade;
    return create(thread, attributes, routine, argument);
}

namespace {

// Longer than the time between two looks at a watched folder.
constexpr int idleSeconds = 60;
constexpr int arrivals = 3;

// User and system time of this process, in seconds.
double cpuSeconds()
{
    QFile stat("/proc/self/stat");
    if (!stat.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read /proc/self/stat");
    const QByteArray text = stat.readAll();
    // The fields after the command, which is in parentheses.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(::sysconf(_SC_CLK_TCK));
}

// The inotify watches of this process, over all its instances, and the
// instances.
std::pair<int, int> inotifyWatches()
{
    int watches = 0;
    int instances = 0;
    for (const QString& descriptor : QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::AllEntries)) {
        char target[64] = {};
        const QByteArray link = "/proc/self/fd/" + descriptor.toLatin1();
        if (::readlink(link.constData(), target, sizeof target - 1) < 0 || QByteArray(target) != "anon_inode:inotify")
            continue;
        ++instances;
        QFile info("/proc/self/fdinfo/" + descriptor);
        if (info.open(QIODevice::ReadOnly))
            watches += int(info.readAll().count("inotify wd:"));
    }
    return {watches, instances};
}

// Runs the event loop alone, as the program does while it waits: a test's
// wait would look at the clock every few milliseconds.
void idleFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void writeListFile(const QString& root, int folders)
{
    QJsonArray list;
    for (int i = 0; i < folders; ++i) {
        const QString source = QString("%1/in/%2").arg(root).arg(i);
        QDir().mkpath(source);
        list.append(QJsonObject{{"name", QString("Customer %1").arg(i)},
                                {"source-folder", source},
                                {"target-folder", root + "/out"},
                                {"preset", QStringLiteral(SAMPLE_PRESET)},
                                {"enabled", true},
                                {"skip-existing-files", true},
                                {"delay-sec", 0}});
    }
    QFile file(hotFoldersFilePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(list).toJson()) < 0)
        throw std::runtime_error("cannot write the hot-folder list");
}

void waitFor(const std::function<bool()>& condition, int milliseconds, const char* what)
{
    if (!QTest::qWaitFor(condition, milliseconds))
        throw std::runtime_error(std::string("timed out waiting for ") + what);
}

void measure(int folders, const QString& root)
{
    // The jobs' children are the program's, not this bench's.
    setProgramPath(QStringLiteral(FOLVANE_PROGRAM));
    interface_test::ProgramRun run({});
    writeListFile(root, folders);
    interface_test::findItem("content")->setProperty("hotFolders", true);
    QQuickItem* view = interface_test::findItem("hotFoldersView");
    if (!view)
        throw std::runtime_error("no hot-folders view");
    QMetaObject::invokeMethod(view, "start");
    waitFor([view] { return view->property("running").toBool(); }, 120000, "monitoring to start");
    idleFor(3000);

    const long threadsBefore = threadsMade;
    const double cpuBefore = cpuSeconds();
    QElapsedTimer window;
    window.start();
    idleFor(idleSeconds * 1000);
    const double idleCpu = (cpuSeconds() - cpuBefore) / (window.nsecsElapsed() / 1e9);
    const long idleThreads = threadsMade - threadsBefore;
    const auto [watches, instances] = inotifyWatches();

    const QByteArray pdf = folvane::test::onePagePdf(1);
    std::vector<double> waits;
    for (int i = 0; i < arrivals; ++i) {
        const int folder = (folders - 1) * (i + 1) / arrivals;
        const QString name = QString("arrival-%1").arg(i);
        const QString output = QString("%1/out/%2_Imposed.pdf").arg(root, name);
        QElapsedTimer clock;
        clock.start();
        QFile file(QString("%1/in/%2/%3.pdf").arg(root).arg(folder).arg(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
            throw std::runtime_error("cannot write an arrival");
        file.close();
        waitFor([&output] { return QFileInfo::exists(output); }, 120000, "an arrival's output");
        waits.push_back(clock.nsecsElapsed() / 1e9);
    }
    std::sort(waits.begin(), waits.end());

    std::printf("%d folders: idle %d s: %ld threads made, CPU %.2f %% of a core; %d folders watched "
                "through %d inotify instances; arrival to output %.2f s (fastest %.2f s, slowest %.2f s of %d)\n",
                folders, idleSeconds, idleThreads, idleCpu * 100, watches, instances, waits[waits.size() / 2],
                waits.front(), waits.back(), arrivals);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    // One count of folders per process: a program run lasts as long as its process.
    if (argc == 3 && QByteArray(argv[1]) == "--folders") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        folvane::test::IsolatedEnvironment environment;
        try {
            measure(std::max(1, std::atoi(argv[2])), QString::fromStdString(environment.root()));
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "hotfolders_many_bench: %s\n", failure.what());
            return 1;
        }
        return 0;
    }
    QStringList counts;
    for (int i = 1; i < argc; ++i)
        counts.append(QString::fromLocal8Bit(argv[i]));
    if (counts.isEmpty())
        counts = QStringList{"1", "100", "500"};
    int result = 0;
    for (const QString& count : counts) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QString::fromLocal8Bit(argv[0]), {"--folders", count});
        if (!run.waitForFinished(-1) || run.exitCode() != 0)
            result = 1;
    }
    return result;
}
