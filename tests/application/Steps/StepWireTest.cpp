// The wire between the program and its steps helper, through real socket
// pairs: what a peer sends that is no message ends the connection at once,
// and no descriptor that comes with a message stays open unless it is taken.
#include "application/Steps/StepWire.h"
#include "application/Steps/Nudge.h"
#include "application/Steps/StepServer.h"

#include <QDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int openDescriptors()
{
    return int(QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::System).size());
}

int openNull()
{
    return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

// The two ends of a wire's socket, closed when it goes.
struct SocketPair
{
    int ends[2] = {-1, -1};
    SocketPair() { EXPECT_TRUE(StepWire::makeSocketPair(ends)) << std::strerror(errno); }
    ~SocketPair()
    {
        ::close(ends[0]);
        ::close(ends[1]);
    }
};

QByteArray header(quint32 length, quint8 type, quint64 step = 1, quint8 kind = 0)
{
    QByteArray bytes(14, '\0');
    qToBigEndian(length, bytes.data());
    bytes[4] = char(type);
    qToBigEndian(step, bytes.data() + 5);
    bytes[13] = char(kind);
    return bytes;
}

// One record as a peer may send it, with the descriptors given (closed here after).
void sendRecord(int socket, const QByteArray& bytes, std::vector<int> descriptors = {})
{
    iovec vector{const_cast<char*>(bytes.constData()), size_t(bytes.size())};
    msghdr message = {};
    message.msg_iov = &vector;
    message.msg_iovlen = 1;
    std::vector<char> control(CMSG_SPACE(sizeof(int) * descriptors.size()));
    if (!descriptors.empty()) {
        message.msg_control = control.data();
        message.msg_controllen = control.size();
        cmsghdr* cmsg = CMSG_FIRSTHDR(&message);
        cmsg->cmsg_level = SOL_SOCKET;
        cmsg->cmsg_type = SCM_RIGHTS;
        cmsg->cmsg_len = CMSG_LEN(sizeof(int) * descriptors.size());
        std::memcpy(CMSG_DATA(cmsg), descriptors.data(), sizeof(int) * descriptors.size());
    }
    EXPECT_EQ(::sendmsg(socket, &message, MSG_NOSIGNAL), bytes.size()) << std::strerror(errno);
    for (int descriptor : descriptors)
        ::close(descriptor);
}

struct Record
{
    QByteArray bytes;
    int descriptors = 0;
};

struct MalformedCase
{
    const char* name;
    std::vector<Record> records;
};

const MalformedCase malformedCases[] = {
    // Followed by a whole message, whose bytes must not complete the header.
    {"CutHeader", {{header(0, StepMessage::Stop).left(7)}, {header(0, StepMessage::Stop)}}},
    {"OverrunHeader", {{header(0, StepMessage::Stop) + "x"}}},
    {"EmptyRecord", {{QByteArray()}, {header(0, StepMessage::Stop)}}},
    {"NoType", {{header(0, 0)}}},
    {"UnknownType", {{header(0, 200)}}},
    // Nothing more comes: the length alone is refused, without waiting for its bytes.
    {"GibibytePayload", {{header(1u << 30, StepMessage::Hand)}}},
    {"JustOverTheLargestPayload", {{header(StepWire::largestPayload + 1, StepMessage::Report)}}},
    {"CutPayload", {{header(10, StepMessage::Report)}, {"12345"}, {header(0, StepMessage::Stop)}}},
    {"OverrunPayload", {{header(5, StepMessage::Report)}, {"1234567890"}}},
    {"DescriptorWithThePayload", {{header(5, StepMessage::Hand)}, {"12345", 1}}},
    {"TwoDescriptors", {{header(0, StepMessage::Hand), 2}}},
};

void PrintTo(const MalformedCase& malformed, std::ostream* out)
{
    *out << malformed.name;
}

class StepWireMalformed : public testing::TestWithParam<MalformedCase>
{ };

TEST_P(StepWireMalformed, EndsTheConnectionAndKeepsNoDescriptor)
{
    const int before = openDescriptors();
    {
        SocketPair pair;
        for (const Record& record : GetParam().records) {
            std::vector<int> descriptors;
            for (int i = 0; i < record.descriptors; ++i)
                descriptors.push_back(openNull());
            sendRecord(pair.ends[0], record.bytes, descriptors);
        }
        // The sending end stays open: a reader that waits for more waits for ever.
        StepWire wire(pair.ends[1]);
        EXPECT_FALSE(wire.read());
    }
    EXPECT_EQ(openDescriptors(), before);
}

INSTANTIATE_TEST_SUITE_P(StepWire, StepWireMalformed, testing::ValuesIn(malformedCases),
                         [](const testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

TEST(StepWire, MessagesComeWholeAndOnlyAHandKeepsItsDescriptor)
{
    const int before = openDescriptors();
    {
        SocketPair pair;
        StepWire sender(pair.ends[0]);
        StepWire receiver(pair.ends[1]);
        // Over several records, the last one short.
        QByteArray listing(200001, '\0');
        for (int i = 0; i < listing.size(); ++i)
            listing[i] = char(i * 7);

        std::thread writing([&] {
            const int null = openNull();
            EXPECT_TRUE(sender.write({StepMessage::Hand, 7, 0, listing, null}));
            EXPECT_TRUE(sender.write({StepMessage::Stop, 7, 0, {}, null}));
            EXPECT_TRUE(sender.write({StepMessage::Ended, 8, StepMessage::noResult, "x", null}));
            ::close(null);
        });
        const std::optional<StepMessage> hand = receiver.read();
        ASSERT_TRUE(hand);
        EXPECT_EQ(hand->type, StepMessage::Hand);
        EXPECT_EQ(hand->step, 7u);
        EXPECT_EQ(hand->payload, listing);
        EXPECT_GE(::fcntl(hand->descriptor, F_GETFD), 0);
        EXPECT_NE(::fcntl(hand->descriptor, F_GETFD) & FD_CLOEXEC, 0);
        ::close(hand->descriptor);

        const std::optional<StepMessage> stop = receiver.read();
        ASSERT_TRUE(stop);
        EXPECT_EQ(stop->type, StepMessage::Stop);
        EXPECT_EQ(stop->descriptor, -1);

        const std::optional<StepMessage> ended = receiver.read();
        ASSERT_TRUE(ended);
        EXPECT_EQ(ended->type, StepMessage::Ended);
        EXPECT_EQ(ended->kind, StepMessage::noResult);
        EXPECT_EQ(ended->payload, "x");
        EXPECT_EQ(ended->descriptor, -1);
        writing.join();
    }
    EXPECT_EQ(openDescriptors(), before);
}

// The helper's side: a descriptor comes with every message, and the steps
// that take none (a stop of no step, a nudge, a step of no known kind) close it.
TEST(StepWire, TheHelperClosesEveryDescriptorNoStepTakes)
{
    constexpr int messages = 500;
    const int before = openDescriptors();
    {
        SocketPair pair;
        std::thread helper([&pair] { serveSteps(pair.ends[1]); });
        StepWire program(pair.ends[0]);
        std::thread writing([&program] {
            for (int i = 0; i < messages; ++i) {
                const int null = openNull();
                const quint64 step = quint64(i) + 1;
                EXPECT_TRUE(program.write({StepMessage::Stop, step, 0, {}, null}));
                EXPECT_TRUE(program.write({StepMessage::ChildMayStart, step, 0, {}, null}));
                EXPECT_TRUE(program.write(
                    {StepMessage::Hand, step, 0, stepBytes(StepHanded{stepKindName<Nudge>(), {}}), null}));
                EXPECT_TRUE(
                    program.write({StepMessage::Hand, step, 0, stepBytes(StepHanded{"no-such-kind", {}}), null}));
                ::close(null);
            }
        });
        // Each hand is answered, in order, once the messages before it are taken.
        for (int answered = 0; answered < 2 * messages; ++answered) {
            const std::optional<StepMessage> answer = program.read();
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->type, StepMessage::Ended);
        }
        writing.join();
        ::shutdown(pair.ends[0], SHUT_RDWR);
        helper.join();
    }
    EXPECT_EQ(openDescriptors(), before);
}

} // namespace
