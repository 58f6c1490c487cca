#include "pipe/SocketPath.h"
#include "tests/pipe/RawSockets.h"
#include "tests/pipe/ServedPipe.h"

#include <ctime>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using fvpipe::test::rawListen;
using fvpipe::test::uniquePipeName;

bool exists(const std::string& path)
{
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0;
}

// As if made an hour ago.
void makeOld(const std::string& path)
{
    const timespec hourAgo{std::time(nullptr) - 3600, 0};
    const timespec times[2] = {hourAgo, hourAgo};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

} // namespace

// A host that died while serving left its socket behind; the next server to
// start removes such sockets and nothing else of the folder.
TEST(SocketFolder, ANewServerRemovesTheSocketsNobodyListensOnAnyMore)
{
    ASSERT_TRUE(fvpipe::makeSocketFolder());
    const std::string abandoned = fvpipe::socketPath(uniquePipeName());
    ::close(rawListen(abandoned));
    makeOld(abandoned);
    // Possibly a server's between binding and listening.
    const std::string justBound = fvpipe::socketPath(uniquePipeName());
    ::close(rawListen(justBound));
    const std::string live = fvpipe::socketPath(uniquePipeName());
    const int listening = rawListen(live);
    ASSERT_GE(listening, 0);
    makeOld(live);
    const std::string plainFile = fvpipe::socketPath(uniquePipeName());
    std::ofstream(plainFile) << "not a socket";
    makeOld(plainFile);

    fvpipe::test::RecordingCallback callback;
    {
        fvpipe::test::ServedPipe pipe(callback);
        EXPECT_TRUE(exists(pipe.socketPath()));
    }
    EXPECT_FALSE(exists(abandoned));
    EXPECT_TRUE(exists(justBound));
    EXPECT_TRUE(exists(live));
    EXPECT_TRUE(exists(plainFile));

    ::close(listening);
    for (const std::string& path : {justBound, live, plainFile})
        ::unlink(path.c_str());
}
