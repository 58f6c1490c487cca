#include "tests/support/BackgroundProcess.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <csignal>
#include <map>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace folvane::test {

namespace {

std::vector<QByteArray> encoded(const QStringList& texts)
{
    std::vector<QByteArray> bytes;
    for (const QString& text : texts)
        bytes.push_back(QFile::encodeName(text));
    return bytes;
}

std::vector<char*> pointers(std::vector<QByteArray>& texts)
{
    std::vector<char*> result;
    for (QByteArray& text : texts)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

// The process and all it started, from the kernel's table of parents; the
// process comes first, each parent before its children.
std::vector<pid_t> processTree(pid_t root)
{
    std::multimap<pid_t, pid_t> children;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool isProcess = false;
        const pid_t pid = entry.toInt(&isProcess);
        QFile stat("/proc/" + entry + "/stat");
        if (!isProcess || !stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces and parentheses.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            children.emplace(fields[1].toInt(), pid);
    }
    std::vector<pid_t> tree = {root};
    for (std::size_t next = 0; next < tree.size(); ++next) {
        const auto [first, last] = children.equal_range(tree[next]);
        for (auto child = first; child != last; ++child)
            tree.push_back(child->second);
    }
    return tree;
}

} // namespace

BackgroundProcess::BackgroundProcess(const QString& program, const QStringList& arguments, const QString& outputFile,
                                     const QStringList& environment)
    : m_outputFile(outputFile)
{
    // Everything the child needs is made before the fork: between fork and
    // exec a child of a process with threads may only make system calls.
    std::vector<QByteArray> argumentBytes = encoded(QStringList{program} + arguments);
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : environment)
        variables.insert(variable.section('=', 0, 0), variable.section('=', 1));
    std::vector<QByteArray> environmentBytes = encoded(variables.toStringList());
    const std::vector<char*> argv = pointers(argumentBytes);
    const std::vector<char*> envp = pointers(environmentBytes);
    const int output =
        ::open(QFile::encodeName(outputFile).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const pid_t parent = ::getpid();
    sigset_t everySignal;
    sigemptyset(&everySignal);

    // As the first process of a process namespace of its own, where it may
    // have one: when it ends, the kernel ends every process it started, also
    // one that made a session of its own and was stopped then.
    m_pid = static_cast<pid_t>(::syscall(SYS_clone, CLONE_NEWPID | SIGCHLD, nullptr, nullptr, nullptr, nullptr));
    if (m_pid < 0)
        m_pid = ::fork();
    if (m_pid == 0) {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent in another namespace is seen as none.
        const pid_t parentSeen = ::getppid();
        if ((parentSeen != parent && parentSeen != 0) || output < 0 || input < 0)
            ::_exit(127);
        ::sigprocmask(SIG_SETMASK, &everySignal, nullptr);
        ::dup2(input, STDIN_FILENO);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    if (output >= 0)
        ::close(output);
    if (input >= 0)
        ::close(input);
}

BackgroundProcess::~BackgroundProcess()
{
    end();
}

bool BackgroundProcess::isRunning()
{
    if (m_pid <= 0)
        return false;
    if (::waitpid(m_pid, nullptr, WNOHANG) == 0)
        return true;
    // What it left running goes with it.
    ::kill(-m_pid, SIGKILL);
    m_pid = -1;
    return false;
}

bool BackgroundProcess::listensOn(quint16 port) const
{
    QFile table("/proc/net/tcp");
    if (m_pid <= 0 || !table.open(QIODevice::ReadOnly))
        return false;
    // "sl local_address rem_address st ... inode": addresses in hexadecimal,
    // 0A a listening socket.
    const QByteArray local = "0100007F:" + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    QByteArray inode;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 9 && fields[1] == local && fields[3] == "0A")
            inode = fields[9];
    }
    if (inode.isEmpty())
        return false;
    const QByteArray socket = "socket:[" + inode + ']';
    const QString descriptors = QString("/proc/%1/fd").arg(m_pid);
    for (const QString& descriptor : QDir(descriptors).entryList(QDir::AllEntries | QDir::System)) {
        char target[64] = {};
        const QByteArray link = QFile::encodeName(descriptors + '/' + descriptor);
        if (::readlink(link.constData(), target, sizeof target - 1) > 0 && socket == target)
            return true;
    }
    return false;
}

QString BackgroundProcess::output() const
{
    QFile file(m_outputFile);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).trimmed() : QString();
}

void BackgroundProcess::signal(int number)
{
    if (m_pid <= 0)
        return;
    // The tree is read before the program is signalled: once it has gone,
    // its children are no longer its own. A child started meanwhile is met
    // by the second round.
    for (int round = 0; round < 2; ++round) {
        const std::vector<pid_t> tree = processTree(m_pid);
        ::kill(-m_pid, number);
        for (const pid_t pid : tree)
            ::kill(pid, number);
    }
}

void BackgroundProcess::end()
{
    if (m_pid <= 0)
        return;
    signal(SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

} // namespace folvane::test
