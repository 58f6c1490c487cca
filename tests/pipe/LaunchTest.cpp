/*
 * Launches a real child program through SpawnProcess and checks what it is given, what it can see
 * of the host, how a failed launch is reported and who may talk on the pipe. The tests steer the
 * child with FV_PIPE_TEST_ environment variables, which must be set before the launch, and read
 * the files it writes afterwards. SpawnProcess returns once the child has exited, so those files
 * are complete by then. The test that has to act while the child is alive therefore runs it on a
 * second thread.
 */
#include "pipe/Errors.h"
#include "pipe/ServerConnection.h"
#include "pipe/SocketPath.h"
#include "pipe/SpawnProcess.h"

#include "tests/pipe/ServedPipe.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using fvpipe::test::outcomeOf;
using fvpipe::test::RecordingCallback;

namespace {

// TMPDIR has to be set: building a string from a null pointer is undefined.
std::string temporaryPath(const std::string& name)
{
    return std::string(std::getenv("TMPDIR")) + "/" + name;
}

// Where the child records its arguments.
std::string recordArguments()
{
    const std::string record = temporaryPath("arguments");
    // Stays set for the launches that follow in this process.
    setenv("FV_PIPE_TEST_RECORD", record.c_str(), 1);
    return record;
}

// A file that cannot be opened reads as empty text.
std::string contents(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// The child exits without connecting: the run ends normally at the next
// one-second turn, and no zombie is left behind.
TEST(PipeLaunch, PassesOnlyThePipeArgumentAndEndsWhenTheChildExits)
{
    const std::string record = recordArguments();
    RecordingCallback callback;
    fvpipe::SpawnProcess(PIPE_TEST_CHILD, "fv_abcdefghij", &callback);
    EXPECT_TRUE(callback.waitForConnectionStatus());
    EXPECT_EQ(contents(record), "1\n--pipe=fv_abcdefghij\n");
    EXPECT_TRUE(callback.messages().empty());
    // With WNOHANG, a child still running would give 0 and a zombie its process id; -1 with ECHILD
    // means there is no child left at all.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

// The host's files, open as a host may leave them across an exec, stay the
// host's.
TEST(PipeLaunch, TheApplicationHoldsNoneOfTheHostsFiles)
{
    recordArguments();
    const std::string hostFile = temporaryPath("host file");
    // Opened without O_CLOEXEC on purpose, so a plain exec would hand it on to the child.
    const int descriptor = ::open(hostFile.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(descriptor, 0);
    const std::string held = temporaryPath("held");
    setenv("FV_PIPE_TEST_DESCRIPTORS", held.c_str(), 1);
    RecordingCallback callback;
    fvpipe::SpawnProcess(PIPE_TEST_CHILD, fvpipe::test::uniquePipeName(), &callback);
    EXPECT_TRUE(callback.waitForConnectionStatus());
    unsetenv("FV_PIPE_TEST_DESCRIPTORS");
    ::close(descriptor);

    const std::string heldFiles = contents(held);
    // The child's list names the very file it is written to. This proves that the list was made;
    // an empty one would pass the next check for nothing.
    EXPECT_NE(heldFiles.find(held), std::string::npos) << heldFiles;
    EXPECT_EQ(heldFiles.find(hostFile), std::string::npos) << heldFiles;
}

TEST(PipeLaunch, MissingProgramFailsTheLink)
{
    RecordingCallback callback;
    const std::string name = fvpipe::test::uniquePipeName();
    try {
        fvpipe::SpawnProcess(temporaryPath("no-such-program"), name, &callback);
        ADD_FAILURE() << "launched";
    } catch (const fvpipe::server_linking_failed& e) {
        EXPECT_STREQ(e.what(), "posix_spawn failed to launch process");
    }
    // The callback has to learn of the failure too, or a host waiting for the status would hang.
    EXPECT_FALSE(callback.waitForConnectionStatus());
    struct stat status;
    EXPECT_NE(::lstat(fvpipe::socketPath(name).c_str(), &status), 0);
}

// Another process of the same user is not the launched application: it is
// closed on, and the run still ends normally when the child exits.
TEST(PipeLaunch, ServesOnlyTheLaunchedChild)
{
    recordArguments();
    const std::string hold = temporaryPath("hold");
    // Opening a FIFO waits for the other end, which keeps the child alive until the test opens it
    // for writing.
    ASSERT_EQ(::mkfifo(hold.c_str(), 0600), 0);
    setenv("FV_PIPE_TEST_HOLD", hold.c_str(), 1);

    RecordingCallback callback;
    const std::string name = fvpipe::test::uniquePipeName();
    std::exception_ptr outcome;
    // SpawnProcess would block this thread until the child exits. An exception leaving the thread
    // would end the process, so it is carried out in outcome.
    std::thread run([&] {
        try {
            fvpipe::SpawnProcess(PIPE_TEST_CHILD, name, &callback);
        } catch (...) {
            outcome = std::current_exception();
        }
    });
    const bool launched = callback.waitForConnectionStatus();
    EXPECT_TRUE(launched);
    // With no child reading, opening the FIFO for writing would block forever.
    if (launched) {
        std::string reply = "not refused";
        try {
            // The call comes from the test's own process, not from the child. An empty reply and
            // an exception both count as refusal.
            reply = fvpipe::ConnectToServer(name)->SendMessage("intruder");
        } catch (const std::runtime_error&) {
            reply = "";
        }
        EXPECT_EQ(reply, "");
        ::close(::open(hold.c_str(), O_WRONLY));
    }
    // outcome is written by the other thread and may be read only after the join.
    run.join();
    EXPECT_EQ(outcomeOf(outcome), "none");
    EXPECT_TRUE(callback.messages().empty());
}
