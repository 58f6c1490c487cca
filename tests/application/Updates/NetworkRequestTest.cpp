/*
 * Runs NetworkRequest against a local HTTPS service and checks the query it sends, the maps it
 * emits and how it treats redirects and errors. RequestRun ties the parts together: a test sets
 * the service's answers, starts the request, waits for the reply signal and then looks at the
 * recorded targets. VersionChecker, tested at the end, needs no network.
 */
#include "application/Updates/NetworkRequest.h"
#include "application/Updates/VersionChecker.h"
#include "basics/OSVersion.h"
#include "tests/application/Updates/LocalUpdateService.h"
#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>

#include <stdexcept>

namespace {

// The service is declared first, so it is listening and trusted before the request exists and
// outlives it. The spy is connected on construction and therefore ahead of receivers that a test
// adds later.
struct RequestRun
{
    LocalUpdateService service;
    NetworkRequest request;
    QSignalSpy replies{&request, &NetworkRequest::reply};

    RequestRun() { useUpdateService(service); }

    QVariantMap run(const QString& extras = {})
    {
        request.start("Folvane", "3.6.5", true, extras);
        // An empty map can be a genuine reply, so a missing reply has to be reported here and not
        // left to the caller's comparison.
        EXPECT_TRUE(replies.wait(10000));
        return replies.isEmpty() ? QVariantMap() : replies.last().at(0).toMap();
    }

    QString location(const QString& path) const { return service.url(path); }
};

} // namespace

TEST(NetworkRequest, SendsTheQueryItemsInOrderWithTheirEncoding)
{
    RequestRun run;
    run.service.answer("/updates", {200, {}, R"({"version": "3.7", "beta": 1})"});
    EXPECT_EQ(run.run("a b'c/ü"), (QVariantMap{{"version", "3.7"}, {"beta", 1}}));

    ASSERT_EQ(run.service.requests().size(), 1);
    const QString target = run.service.requests()[0];
    // Host and system names differ between machines, so the expected values are encoded here in
    // the same way.
    const QString host = QString::fromLatin1(QUrl::toPercentEncoding(QSysInfo::machineHostName()));
    const QString os = QString::fromLatin1(QUrl::toPercentEncoding(osver::GetOSName() + " " + osver::GetOSVersion()));
    // The extras "a b'c/ü" show the encoding: the space becomes %20, the quote %27, the slash %2F,
    // and ü its two UTF-8 bytes %C3%BC.
    EXPECT_EQ(target, "/updates?product=Folvane&current=3.6.5&host=" + host + "&os=" + os +
                          "&beta=1&extras=a%20b%27c%2F%C3%BC");

    // The same request object can start again after its reply. A false beta flag and empty extras
    // are left out of the query altogether.
    run.request.start("Folvane", "3.6.5", false, {});
    ASSERT_TRUE(run.replies.wait(10000));
    EXPECT_FALSE(run.service.requests().last().contains("beta"));
    EXPECT_FALSE(run.service.requests().last().contains("extras"));
}

TEST(NetworkRequest, ABodyThatIsNoJsonObjectGivesAnEmptyMap)
{
    // "[1, 2]" is valid JSON but no object. None of these bodies counts as an error, so the map
    // has no "error" key either.
    for (const QByteArray& body : {QByteArray("not json"), QByteArray("[1, 2]"), QByteArray()}) {
        RequestRun run;
        run.service.answer("/updates", {200, {}, body});
        EXPECT_EQ(run.run(), QVariantMap()) << body.toStdString();
    }
}

TEST(NetworkRequest, NetworkAndHttpErrorsBecomeErrorReplies)
{
    RequestRun run;
    run.service.answer("/updates", {500, {}, "broken"});
    // The number is Qt's QNetworkReply error code, not the HTTP status: status 500 becomes 401
    // here.
    EXPECT_TRUE(run.run()["error"].toString().startsWith("Error code: 401, error message: ")); // internal server error

    // The settings still hold the address with the old port, so the next request goes to a port
    // that is now closed.
    run.service.close(); // nobody listens there any more
    const QVariantMap refused = run.run();
    EXPECT_TRUE(refused["error"].toString().startsWith("Error code: 1, error message: ")) // connection refused
        << refused["error"].toString().toStdString();
}

TEST(NetworkRequest, FollowsRedirectsUntilOneRepeats)
{
    {
        RequestRun run; // A -> B -> A
        run.service.answer("/updates", {302, run.location("/a").toLatin1(), {}});
        run.service.answer("/a", {302, run.location("/b").toLatin1(), {}});
        run.service.answer("/b", {302, run.location("/a").toLatin1(), {}});
        // The message begins with U+0421, a Cyrillic letter that looks like a Latin C, so it is
        // written as an escape; a typed C would not match.
        EXPECT_EQ(run.run()["error"].toString(),
                  QString::fromUtf8("\u0421yclic redirection to: ") + run.location("/a"));
        // The first request, to "/updates", is skipped. The second redirect to "/a" is recognized
        // before it is fetched, so "/a" appears once.
        EXPECT_EQ(run.service.requests().mid(1), (QStringList{"/a", "/b"}));
    }
    {
        RequestRun run; // the service's own address is not among the followed ones
        run.service.answer("/updates", {302, run.location("/a").toLatin1(), {}});
        run.service.answer("/a", {302, run.location("/updates").toLatin1(), {}});
        EXPECT_EQ(run.run()["error"].toString(),
                  QString::fromUtf8("\u0421yclic redirection to: ") + run.location("/a"));
        // "/updates" is fetched a second time, and only its repeated redirect to "/a" ends the
        // chain.
        EXPECT_EQ(run.service.requests().mid(1), (QStringList{"/a", "/updates"}));
    }
}

TEST(NetworkRequest, RelativeRedirectsResolveAndOnlyHttpsIsFollowed)
{
    {
        RequestRun run;
        // Relative to "/updates" this resolves to "/latest/reply".
        run.service.answer("/updates", {301, "latest/reply", {}});
        run.service.answer("/latest/reply", {200, {}, R"({"version": "4.0"})"});
        EXPECT_EQ(run.run(), (QVariantMap{{"version", "4.0"}}));
    }
    {
        RequestRun run;
        const QString plain = run.location("/reply").replace("https:", "http:");
        run.service.answer("/updates", {302, plain.toLatin1(), {}});
        EXPECT_EQ(run.run()["error"].toString(), "Update checker failed: redirect to a non-https address: " + plain);
        EXPECT_EQ(run.service.requests().size(), 1);
    }
}

TEST(NetworkRequest, StartWhileBusyDoesNothing)
{
    RequestRun run;
    run.service.answer("/updates", {200, {}, "{}"});
    run.request.start("Folvane", "3.6.5", true, {});
    // No events have been delivered since the first start, so that request is still under way.
    run.request.start("Folvane", "3.6.5", true, {});
    ASSERT_TRUE(run.replies.wait(10000));
    // Gives an unwanted second reply the time to arrive before the count.
    QTest::qWait(50);
    EXPECT_EQ(run.replies.size(), 1);
    EXPECT_EQ(run.service.requests().size(), 1);
}

TEST(NetworkRequest, AThrowingReceiverGetsASecondErrorReply)
{
    RequestRun run;
    run.service.answer("/updates", {200, {}, R"({"version": "3.7"})"});
    // The spy was connected first and so has recorded the reply before this receiver throws. The
    // receiver lets error maps pass, or the second reply would throw as well.
    QObject::connect(&run.request, &NetworkRequest::reply, [](const QVariantMap& map) {
        if (!map.contains("error"))
            throw std::runtime_error("boom");
    });
    run.request.start("Folvane", "3.6.5", true, {});
    ASSERT_TRUE(run.replies.wait(10000));
    ASSERT_EQ(run.replies.size(), 2);
    EXPECT_EQ(run.replies[0].at(0).toMap(), (QVariantMap{{"version", "3.7"}}));
    EXPECT_EQ(run.replies[1].at(0).toMap(), (QVariantMap{{"error", "Update checker failed: boom"}}));
}

TEST(VersionChecker, ComparesTheFirstThreeNumbers)
{
    const struct
    {
        const char* current;
        const char* candidate;
        bool newer;
    } cases[] = {
        {"3.1", "3.1.0", false},     {"3.1", "3.1.1", true},    {"3.10", "3.9", false}, {" 3.1 ", "3.2 ", true},
        {"3.2.1", "3.2.1.9", false}, {"3.6.5", "3.6.4", false}, {"3", "4", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VersionChecker::needUpdate(c.current, c.candidate), c.newer) << c.current << " / " << c.candidate;

    for (const char* bad : {"3.1.x", "3..1", "", "beta"}) {
        try {
            VersionChecker::needUpdate("3.1", bad);
            // Reached only when nothing was thrown.
            ADD_FAILURE() << bad;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "VersionChecker::parse_version(): can't parse version into number");
        }
    }
}
