/*
 * Tests how errors raised by the host are caught and described. Raises are provoked by bad calls
 * or by throwing ASException with a chosen code, and pass through runInHostFrame, directly or by
 * way of raiseMessage. Other C++ exceptions must come through untouched.
 */
#include "plugin/HostFrame.h"
#include "plugin/sdk/PICalls.h"
#include "tests/plugin/HostSession.h"

#include <gtest/gtest.h>

using acrohost::test::HostSession;
using acrohost::test::raiseMessage;

TEST(HostFrame, DescribesTheRaiseBeingHandled)
{
    HostSession session;
    const CosDoc document = PDDocGetCosDoc(PDDocCreate());
    // The array is empty, so removing index 0 is out of bounds and makes the host raise.
    const std::string message = raiseMessage([&] { CosArrayRemoveNth(CosNewArray(document, false, 0), 0); });
    EXPECT_EQ(message,
              "Error occurred, system = ErrSysCos, severity = ErrAlways, code = 1, error text = index out of bounds");
}

TEST(HostFrame, NamesSystemsAndSeverities)
{
    HostSession session;
    struct Case
    {
        ASInt32 severity, system, error;
        std::string text;
    };
    // The rows include values without a name: systems 19 and 255 read as Unknown, severities 5 and
    // 15 as nothing at all. 0xFFFE must come out as 65534, not as a negative number.
    const Case cases[] = {
        {ErrAlways, ErrSysNone, 1, "system = ErrSysNone, severity = ErrAlways, code = 1"},
        {ErrNoError, ErrSysPDMetadata, 0xFFFE, "system = ErrSysPDMetadata, severity = ErrNoError, code = 65534"},
        {ErrSilent, ErrSysRaster, 7, "system = ErrSysRaster, severity = ErrSilent, code = 7"},
        {ErrWarning, 19, 2, "system = Unknown, severity = ErrWarning, code = 2"},
        {5, ErrSysPDDoc, 3, "system = ErrSysPDDoc, severity = , code = 3"},
        {15, 255, 4, "system = Unknown, severity = , code = 4"},
    };
    for (const Case& c : cases) {
        const ASErrorCode code = ErrBuildCode(c.severity, c.system, c.error);
        // These codes are thrown by hand and have no text of their own, so the message ends right
        // after the equals sign.
        EXPECT_EQ(raiseMessage([&] { throw ASException(code); }), "Error occurred, " + c.text + ", error text = ")
            << c.text;
    }
}

TEST(HostFrame, RunsTheHandlerOnlyForRaises)
{
    HostSession session;
    bool handled = false;
    bool ran = false;
    acrobat::runInHostFrame([&] { ran = true; }, [&] { handled = true; });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(handled);
    EXPECT_THROW(acrobat::runInHostFrame([] { throw std::invalid_argument("not a raise"); }, [&] { handled = true; }),
                 std::invalid_argument);
    EXPECT_FALSE(handled);
    // The handle names no object, so the call raises. An empty handler is allowed: the raise is
    // swallowed, and the empty function must not be called.
    acrobat::runInHostFrame([] { CosObjGetType(CosObj{12345}); }, {});
}
