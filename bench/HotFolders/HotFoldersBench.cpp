// 1,500 PDFs arriving at once in a monitored hot folder, the program started
// in this process as the interface tests start it, with the hot-folders view
// open. The folder's delay keeps every job waiting, so no child runs: what
// the figures show is the cost of the waiting jobs and of watching them come.
// Prints the memory above idle per waiting job (resident, and the heap in
// use) and the longest time the main thread left an event waiting while the
// files arrived and the job list showed them.
//
//   hotfolders_bench [files]    (default 1500)
#include "UserInterface/MainWindow.h"
#include "application/HotFolders/HotFolderListFile.h"
#include "tests/UserInterface/Fixture/ProgramRun.h"
#include "tests/UserInterface/Fixture/SceneItems.h"
#include "tests/application/Jobs/SmallPdf.h"
#include "tests/support/IsolatedEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <malloc.h>

namespace {

using Clock = std::chrono::steady_clock;

// Resident memory of this process, in bytes.
double residentBytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read /proc/self/status");
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024;
    }
    throw std::runtime_error("no VmRSS in /proc/self/status");
}

double heapInUseBytes()
{
    return static_cast<double>(mallinfo2().uordblks);
}

// Posts one event at a time to the main thread and keeps the longest time
// one waited to be handled.
class MainThreadProbe
{
public:
    MainThreadProbe()
        : m_thread([this] { run(); })
    {
    }
    ~MainThreadProbe()
    {
        m_stop = true;
        m_thread.join();
    }

    double longestWaitMilliseconds() const { return m_longestMicroseconds / 1000.0; }

private:
    void run()
    {
        while (!m_stop) {
            const Clock::time_point posted = Clock::now();
            m_handled = false;
            QMetaObject::invokeMethod(
                qApp, [this] { m_handled = true; }, Qt::QueuedConnection);
            while (!m_handled && !m_stop)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            const auto waited = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - posted).count();
            if (waited > m_longestMicroseconds)
                m_longestMicroseconds = waited;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    std::atomic_bool m_stop{false};
    std::atomic_bool m_handled{false};
    std::atomic<long long> m_longestMicroseconds{0};
    std::thread m_thread;
};

void writeListFile(const QString& source, const QString& target, const QString& preset)
{
    const QJsonObject folder{{"name", "Arrivals"}, {"source-folder", source}, {"target-folder", target},
                             {"preset", preset},   {"enabled", true},         {"skip-existing-files", true},
                             {"delay-sec", 3600}};
    QFile file(hotFoldersFilePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(QJsonArray{folder}).toJson()) < 0)
        throw std::runtime_error("cannot write the hot-folder list");
}

int shownJobs()
{
    QQuickItem* list = interface_test::findItem("jobList");
    return list ? list->property("count").toInt() : 0;
}

void waitFor(const std::function<bool()>& condition, const char* what)
{
    if (!QTest::qWaitFor(condition, 600000))
        throw std::runtime_error(std::string("timed out waiting for ") + what);
}

void measure(int files, const QString& root)
{
    const QString source = root + "/in";
    QDir().mkpath(source);
    interface_test::ProgramRun run({});
    writeListFile(source, root + "/out", QStringLiteral(SAMPLE_PRESET));
    interface_test::findItem("content")->setProperty("hotFolders", true);
    QQuickItem* view = interface_test::findItem("hotFoldersView");
    if (!view)
        throw std::runtime_error("no hot-folders view");
    QMetaObject::invokeMethod(view, "start");
    waitFor([view] { return view->property("running").toBool(); }, "monitoring to start");
    QTest::qWait(2000);
    malloc_trim(0);
    const double idleResident = residentBytes();
    const double idleHeap = heapInUseBytes();

    const QByteArray pdf = folvane::test::onePagePdf(1);
    double shownAfter = 0;
    double longestWait = 0;
    {
        MainThreadProbe probe;
        QElapsedTimer clock;
        clock.start();
        std::thread writer([&] {
            for (int i = 1; i <= files; ++i) {
                QFile file(QString("%1/arrival-%2.pdf").arg(source).arg(i, 4, 10, QChar('0')));
                if (file.open(QIODevice::WriteOnly))
                    file.write(pdf);
            }
        });
        waitFor([files] { return shownJobs() == files; }, "the job list to show every file");
        shownAfter = clock.nsecsElapsed() / 1e9;
        writer.join();
        QTest::qWait(2000);
        longestWait = probe.longestWaitMilliseconds();
    }
    malloc_trim(0);
    const double residentPerJob = (residentBytes() - idleResident) / files;
    const double heapPerJob = (heapInUseBytes() - idleHeap) / files;

    std::printf("%d arrivals, every job waiting\n", files);
    std::printf("all shown in the job list after %.2f s\n", shownAfter);
    std::printf("memory above idle per waiting job: resident %.1f KB, heap in use %.1f KB\n", residentPerJob / 1024,
                heapPerJob / 1024);
    std::printf("longest wait of the main thread: %.0f ms\n", longestWait);
}

} // namespace

int main(int argc, char** argv)
{
    const int files = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1500;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    folvane::test::IsolatedEnvironment environment;
    try {
        measure(files, QString::fromStdString(environment.root()));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "hotfolders_bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
