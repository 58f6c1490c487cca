/*
 * Tests the registry that maps handles to shared objects, and the counters that number those
 * handles. Creating an object draws the next number of its kind and registers it; a lookup or a
 * free then checks both the handle and the type. Finalizing empties the registry and the font
 * cache and switches later calls to a quiet mode without lookup failures, while the counters run
 * on. Shared and weak pointers in the tests show whether the registry still owns an object.
 */
#include "plugin/VozaruzArorary/AcrobatFactory.h"
#include "plugin/VozaruzArorary/AcrobatDocument.h"
#include "plugin/VozaruzArorary/AcrobatDrawingContext.h"
#include "plugin/sdk/PICalls.h"
#include "tests/plugin/HostSession.h"

#include <gtest/gtest.h>

using namespace acrobat;
using acrohost::test::failureText;
using acrohost::test::HostSession;

namespace {

AcrobatFactory& factory()
{
    return AcrobatFactory::instance();
}

// Frees another handle when it goes, as an output stream frees its document.
class Holder : public AcrobatManageable
{
public:
    // The caller chooses the handle, so making a holder draws no number from the counters.
    Holder(const AcrobatHandle& handle, AcrobatHandle held)
        : AcrobatManageable(handle)
        , m_held(std::move(held))
    {
    }
    // Runs while the registry is removing or dropping this object, so the call enters the registry
    // a second time and must find it in a usable state.
    ~Holder() override { AcrobatFactory::instance().freeManageable<AcrobatDocument>(m_held); }

private:
    AcrobatHandle m_held;
};

} // namespace

TEST(AcrobatFactory, HandlesCountPerKindAndAreNeverReused)
{
    HostSession session;
    EXPECT_EQ(factory().newDocument("a")->handle(), "document_0");
    // Drawing contexts have a count of their own, so this is 0 although a document already took 0.
    EXPECT_EQ(factory().createDrawingContext(10, 10)->handle(), "drawingcontext_0");
    EXPECT_EQ(factory().newDocument("b")->handle(), "document_1");
    factory().freeManageable<AcrobatDocument>("document_0");
    // Number 0 is free again but is not handed out: an old handle must not come to mean a
    // different document.
    EXPECT_EQ(factory().newDocument("c")->handle(), "document_2");
    EXPECT_EQ(counter::instance().nextString(handleKind::outputStream), "ostream_0");
    // The context created above took 0, so the next number is 1; asking the counter directly uses
    // a number up too.
    EXPECT_EQ(counter::instance().next(handleKind::drawingContext), 1u);
    factory().finalize();
    EXPECT_EQ(factory().newDocument("d")->handle(), "document_3") << "finalize resets no count";
}

TEST(AcrobatFactory, LookupsAndFreesCheckHandleAndKind)
{
    HostSession session;
    const AcrobatDocumentPtr document = factory().newDocument("a");
    EXPECT_EQ(factory().getManageable<AcrobatDocument>("document_0"), document);
    // A lookup by the base class succeeds, because the type check accepts an object of a derived
    // class.
    EXPECT_EQ(factory().getManageable<AcrobatManageable>("document_0"), document);
    // Failed lookups name the handle at the end of their text and failed frees do not. The last
    // two cases cover saving: a null pointer is refused, and so is a second object under a handle
    // already in use.
    const struct
    {
        std::function<void()> call;
        std::string failure;
    } cases[] = {
        {[] { factory().getManageable<AcrobatDrawingContext>("document_0"); },
         "AcrobatFactory: found object has wrong type: document_0"},
        {[] { factory().freeManageable<AcrobatDrawingContext>("document_0"); },
         "AcrobatFactory: found object has wrong type"},
        {[] { factory().getManageable<AcrobatDocument>("document_99"); },
         "AcrobatFactory: passed handle does not belong to known object: document_99"},
        {[] { factory().freeManageable<AcrobatDocument>("document_99"); },
         "AcrobatFactory: passed handle does not belong to known object"},
        {[] { factory().saveManageable(std::shared_ptr<AcrobatDocument>()); },
         "AcrobatFactory: passed object is not manageable"},
        {[] { factory().saveManageable(std::make_shared<AcrobatDocument>("document_0", "again")); },
         "AcrobatFactory: manageable object handle collision"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(failureText(c.call), c.failure);
    EXPECT_EQ(factory().getManageable<AcrobatDocument>("document_0"), document) << "the registry is unchanged";

    factory().freeManageable<AcrobatDocument>("document_0");
    EXPECT_EQ(failureText([] { factory().freeManageable<AcrobatDocument>("document_0"); }),
              "AcrobatFactory: passed handle does not belong to known object");
    // The free gave up the registry's share, so the count falls to the one pointer held here.
    EXPECT_EQ(document.use_count(), 1) << "the caller's pointer lives on";
}

// Freeing the holder frees the document it holds while the registry is
// still taking the holder out.
TEST(AcrobatFactory, AnObjectGoingMayFreeAnotherHandle)
{
    HostSession session;
    // A weak pointer leaves the registry as the sole owner; a shared one would keep the document
    // alive and hide whether it was freed.
    const std::weak_ptr<AcrobatDocument> document = factory().newDocument("output");
    factory().saveManageable(std::make_shared<Holder>("ostream_0", "document_0"));
    factory().freeManageable<Holder>("ostream_0");
    EXPECT_TRUE(document.expired());
    EXPECT_EQ(failureText([] { factory().getManageable<Holder>("ostream_0"); }),
              "AcrobatFactory: passed handle does not belong to known object: ostream_0");
    EXPECT_EQ(factory().newDocument("next")->handle(), "document_1");
}

TEST(AcrobatFactory, FinalizeDropsEverythingAndRegistersNothingAfter)
{
    HostSession session;
    const std::weak_ptr<AcrobatDocument> dropped = factory().newDocument("a");
    const AcrobatDocumentPtr kept = factory().newDocument("b");
    // The third document, so its handle is document_2, the one given to the holder on the next
    // line.
    const std::weak_ptr<AcrobatDocument> holderDocument = factory().newDocument("c");
    factory().saveManageable(std::make_shared<Holder>("ostream_0", "document_2"));
    const AcrobatFontPtr font = factory().createFont(fvpipe::Helvetica);

    // Dropping the holder makes it free document_2 in the middle of this call. That request must
    // pass without a failure, whether or not the document is already gone.
    factory().finalize();
    EXPECT_TRUE(dropped.expired());
    EXPECT_TRUE(holderDocument.expired()) << "a holder going during finalize frees nothing";
    EXPECT_EQ(kept.use_count(), 1);
    // After finalizing, a lookup answers null even for a handle that was never given out, where it
    // threw before, and a free does nothing.
    EXPECT_EQ(factory().getManageable<AcrobatDocument>("document_1"), nullptr);
    EXPECT_EQ(factory().getManageable<AcrobatDocument>("document_99"), nullptr);
    EXPECT_EQ(failureText([] { factory().freeManageable<AcrobatDocument>("document_1"); }), "no failure");
    // The old font is still held here, so its address cannot be reused and the comparison proves
    // that a new one was made.
    EXPECT_NE(factory().createFont(fvpipe::Helvetica), font) << "the font cache is emptied";

    const AcrobatDocumentPtr late = factory().newDocument("late");
    EXPECT_EQ(late->handle(), "document_3");
    // A registered document would have a count of 2, one of them the registry's.
    EXPECT_EQ(late.use_count(), 1) << "returned but not registered";
}

TEST(AcrobatFactory, FontsAreMadeOncePerKind)
{
    HostSession session;
    const AcrobatFontPtr helvetica = factory().createFont(fvpipe::Helvetica);
    ASSERT_NE(helvetica->font(), nullptr);
    EXPECT_EQ(PDEObjectGetType(helvetica->font()), kPDEFont);
    EXPECT_EQ(factory().createFont(fvpipe::Helvetica), helvetica);
    EXPECT_NE(factory().createFont(fvpipe::Times)->font(), nullptr);
    EXPECT_NE(factory().createFont(fvpipe::Courier)->font(), nullptr);
    // The value 3 is none of the three fonts made above, and the factory refuses it with an
    // exception instead of falling back to one of them.
    EXPECT_EQ(failureText([] { factory().createFont(static_cast<fvpipe::eFont>(3)); }),
              "Specified font is not supported y Acrobat plug-in.");
}
