/*
 * Checks the host's basic services as a plug-in sees them: atoms, callbacks, exception frames,
 * texts, cabinets, memory streams and path names. Each test opens its own HostSession, makes calls
 * that must work, then provokes raises and looks at their code or message. Handles follow one
 * pattern here: what was created is destroyed once, and a second destroy or a later use must
 * raise.
 */
#include "plugin/AcrobatAPI/Text.h"
#include "plugin/HostFrame.h"
#include "plugin/sdk/PICalls.h"
#include "tests/plugin/HostSession.h"

#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <thread>

using acrohost::test::HostSession;
using acrohost::test::raiseMessage;

namespace {

// Returns 0 when body does not raise, so the tests read a nonzero result as "it raised".
// Exceptions of other types pass through.
ASErrorCode raiseCode(const std::function<void()>& body)
{
    try {
        body();
    } catch (const ASException& raise) {
        return raise.code();
    }
    return 0;
}

std::string errorText(ASErrorCode code)
{
    char text[256];
    // The text is copied into the returned string before the local buffer goes away.
    return ASGetErrorString(code, text, sizeof text);
}

// Gives the callback test a function address to register; the test does not call it.
void doNothing(void*)
{
}

} // namespace

TEST(HostCore, AtomsAreInterned)
{
    HostSession session;
    const ASAtom crop = ASAtomFromString("CropBox");
    EXPECT_EQ(ASAtomFromString("CropBox"), crop);
    EXPECT_NE(ASAtomFromString("MediaBox"), crop);
    EXPECT_STREQ(ASAtomGetString(crop), "CropBox");
    // An atom number that was not handed out raises instead of returning null or an empty string.
    EXPECT_EQ(raiseMessage([] { ASAtomGetString(60000); }),
              "Error occurred, system = ErrSysXtnMgr, severity = ErrAlways, code = 1, error text = Unknown atom.");
}

TEST(HostCore, CallbacksBelongToKnownExtensions)
{
    HostSession session;
    const ASCallback callback = ASCallbackCreate(gExtensionID, reinterpret_cast<void*>(&doNothing));
    ASCallbackDestroy(callback);
    // The first destroy ended the callback, so the same handle is refused now.
    EXPECT_NE(raiseCode([&] { ASCallbackDestroy(callback); }), 0);
    EXPECT_NE(raiseCode([] { ASCallbackCreate(nullptr, reinterpret_cast<void*>(&doNothing)); }), 0);
}

TEST(HostCore, FramesHandRaisesToTheirHandlerWithTheCode)
{
    HostSession session;
    EXPECT_EQ(ASGetExceptionErrorCode(), 0);
    ASErrorCode inner = 0;
    ASErrorCode outer = 0;
    acrobat::runInHostFrame(
        [&] {
            // The inner handler deals with its raise, after which the outer body runs on and
            // raises by itself. The two atoms differ but the error text is the same, which is why
            // both handlers must see one code.
            acrobat::runInHostFrame([] { ASAtomGetString(60001); }, [&] { inner = ASGetExceptionErrorCode(); });
            ASAtomGetString(60002);
        },
        [&] { outer = ASGetExceptionErrorCode(); });
    EXPECT_EQ(ErrGetSystem(inner), ErrSysXtnMgr);
    EXPECT_EQ(ErrGetSeverity(inner), ErrAlways);
    EXPECT_EQ(errorText(inner), "Unknown atom.");
    EXPECT_EQ(outer, inner) << "the same text keeps its code";
    // The code can be read just while a handler runs; before and after the frames it is 0.
    EXPECT_EQ(ASGetExceptionErrorCode(), 0);
    // A code without a registered text gives an empty string, not a raise.
    EXPECT_EQ(errorText(ErrBuildCode(ErrAlways, ErrSysCos, 999)), "");
}

TEST(HostCore, OtherExceptionsPassThroughFrames)
{
    HostSession session;
    bool handled = false;
    // A frame hands host raises to its handler, while a C++ exception of the plug-in goes on to
    // the caller with the handler left uncalled.
    EXPECT_THROW(acrobat::runInHostFrame([] { throw std::runtime_error("plug-in"); }, [&] { handled = true; }),
                 std::runtime_error);
    EXPECT_FALSE(handled);
}

TEST(HostCore, CallsOffTheMainThreadRaise)
{
    HostSession session;
    // The raise is caught on the worker thread and just its code crosses over through the future.
    // Its text is then looked up on the main thread, where host calls are allowed.
    const ASErrorCode code = std::async(std::launch::async, [] { return raiseCode([] { CosNewNull(); }); }).get();
    EXPECT_EQ(ErrGetSystem(code), ErrSysCos);
    EXPECT_EQ(errorText(code), "called off the host's main thread");
}

TEST(HostCore, WithoutAHostCallsRaise)
{
    {
        HostSession session;
    }
    // The session above has already ended, so this covers a host that existed and is gone.
    EXPECT_NE(raiseCode([] { ASAtomFromString("Orphan"); }), 0);
}

TEST(HostCore, TextsAreUtf8)
{
    HostSession session;
    // The literal is split because a hex escape takes in all hex digits after it, and the letter e
    // is one; joined, it would become part of the escape.
    const char* utf8 = "Gr\xC3\xBC\xC3\x9F"
                       "e \xE2\x82\xAC";
    const ASText text = ASTextFromUnicode(utf8, kUTF8);
    EXPECT_EQ(acrobat::text::stringFromText(text, kUTF8), utf8);
    // The same text that was read as UTF-8 raises when asked for as UTF-16.
    EXPECT_NE(raiseCode([&] { ASTextGetUnicodeCopy(text, kUTF16BigEndian); }), 0);
    ASTextDestroy(text);
    EXPECT_NE(raiseCode([&] { ASTextDestroy(text); }), 0);
    const ASText empty = ASTextNew();
    EXPECT_EQ(acrobat::text::stringFromText(empty, kUTF8), "");
    ASTextDestroy(empty);
}

TEST(HostCore, CabinetsHoldBooleans)
{
    HostSession session;
    const ASCab cabinet = ASCabNew();
    ASCabPutBool(cabinet, "SmoothText", true);
    ASCabDestroy(cabinet);
    EXPECT_NE(raiseCode([&] { ASCabPutBool(cabinet, "SmoothText", true); }), 0);
}

TEST(HostCore, MemoryStreamsReadWholeItems)
{
    HostSession session;
    const char bytes[] = "0123456789";
    const ASStm stm = ASMemStmRdOpen(bytes, 10);
    char buffer[8] = {};
    EXPECT_EQ(ASStmRead(buffer, 3, 2, stm), 2);
    EXPECT_EQ(std::string(buffer, 6), "012345");
    // Of the 10 bytes 6 are read, so 4 are left: one item of 3 and a single byte over. That byte
    // is used up with this read, as the next one gets 0 even with items of 1 byte.
    EXPECT_EQ(ASStmRead(buffer, 3, 2, stm), 1) << "4 bytes left make one item of 3";
    EXPECT_EQ(ASStmRead(buffer, 1, 8, stm), 0);
    ASStmClose(stm);
    const ASStm empty = ASMemStmRdOpen("", 0);
    EXPECT_EQ(ASStmRead(buffer, 1, 8, empty), 0);
    ASStmClose(empty);
}

TEST(HostCore, PosixPathNames)
{
    HostSession session;
    const ASAtom posix = ASAtomFromString("POSIXPath");
    const ASFileSys fileSys = ASGetDefaultFileSysForPath(posix, "/tmp/a.pdf");
    EXPECT_EQ(fileSys, ASGetDefaultFileSys());
    const ASPathName path = ASFileSysCreatePathName(fileSys, posix, "/tmp/a b.pdf", nullptr);
    const ASText text = ASTextNew();
    EXPECT_EQ(ASFileSysDIPathFromPathEx(fileSys, path, nullptr, text), 0);
    EXPECT_EQ(acrobat::text::stringFromText(text, kUTF8), "/tmp/a b.pdf");
    // A path to be relative to is not supported, and this call reports it with a nonzero result
    // where the calls below raise.
    EXPECT_NE(ASFileSysDIPathFromPathEx(fileSys, path, path, text), 0);
    ASTextDestroy(text);
    ASFileSysReleasePath(fileSys, path);
    EXPECT_NE(raiseCode([&] { ASFileSysReleasePath(fileSys, path); }), 0);
    EXPECT_NE(raiseCode([&] { ASGetDefaultFileSysForPath(ASAtomFromString("DIPath"), "/tmp"); }), 0);
    EXPECT_NE(raiseCode([&] { ASFileSysCreatePathName(fileSys, posix, "", nullptr); }), 0);
}
