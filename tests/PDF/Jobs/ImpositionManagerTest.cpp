/*
 * Checks when the imposition manager makes sheets, how long it keeps them and what it tells its
 * listeners. Edits to the model or a call to invalidate() drop the current generator, builder and
 * sheets, and publish whether the sheet size changed. Preview and preflight sheets are shared
 * until then, whereas export sheets are made anew for each request. The tests compare sheet
 * pointers to see what is kept and sheet descriptions to see what is equal in content.
 */
#include "PDF/Jobs/ImpositionManager.h"

#include "PDF/Objects/Info.h"
#include "PDF/Objects/Services.h"
#include "basics/MessageDispatcher.h"
#include "basics/Settings.h"
#include "toolbox/error/event.h"

#include "tests/PDF/Jobs/JobFixture.h"
#include "tests/support/SheetText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>

namespace {

using app::model::DocumentModel;
using folvane::test::describeSheet;
using pdf::eImpositionType;
using pdf::SizeTemplate;

// Compares the whole message, not a part of it. The matcher expects a callable, which is why the
// calls under test are wrapped in lambdas.
auto failsWith(const char* message)
{
    return testing::ThrowsMessage<std::runtime_error>(testing::StrEq(message));
}

// Single-sided 1 x 1 N-Up on a 300 x 400 sheet: one sheet per source page.
class ImpositionManager : public pdf::test::JobOnMuPDF
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because it starts the services and the listener. The list is
        // cleared last, so a test does not see what the edits made here have published.
        JobOnMuPDF::SetUp();
        setOneUp(300, 400);
        published.clear();
    }
};

TEST_F(ImpositionManager, WithoutSourceThereIsNoJob)
{
    EXPECT_EQ(manager().sheetsCount(), 0);
    // A size of -1 x -1 stands for "no sheet", and Info reports the same.
    EXPECT_EQ(manager().sheetSize(), (SizeTemplate<double>{-1, -1}));
    EXPECT_EQ(pdf::Info().sheetsCount(), 0);
    EXPECT_EQ(pdf::Info().sheetSize(), (SizeTemplate<double>{-1, -1}));
    EXPECT_THAT([this] { manager().sheet(0, eImpositionType::ImpositionPreview); },
                failsWith("Sheet index is out of range"));
    EXPECT_TRUE(manager().sheets(eImpositionType::ImpositionExport).empty());
    EXPECT_TRUE(published.empty());
}

TEST_F(ImpositionManager, EveryChangePublishesWhetherTheSheetSizeChanged)
{
    openSource(4);
    EXPECT_EQ(manager().sheetsCount(), 4);
    EXPECT_EQ(pdf::Info().sheetsCount(), 4);
    EXPECT_EQ(pdf::Info().sheetSize(), (SizeTemplate<double>{300, 400}));
    published.clear();

    model().setSheetWidth(pdf::test::sheetLength(350));
    model().setColumns(2);
    manager().invalidate();
    // One entry per change, in order: the new width alters the sheet size, while the second column
    // and the plain invalidation leave it at 350 x 400.
    EXPECT_EQ(published, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(manager().sheetSize(), (SizeTemplate<double>{350, 400}));
    EXPECT_EQ(manager().sheetsCount(), 2);
}

// Listeners run on the invalidating thread once the manager has let its lock go, so
// one may wait for another thread that asks the manager.
TEST_F(ImpositionManager, AnInvalidationsListenerMayWaitForAnotherThreadAskingForSheets)
{
    openSource(3);
    std::future<int> counted;
    // A value other than ready, so the test also fails if the listener is never called.
    std::future_status waited = std::future_status::deferred;
    const QMetaObject::Connection listener = MessageDispatcher::instance().registerListener(
        QStringLiteral("ImpositionInvalidated"), [&](MessageDispatcher::SenderPtr, const QVariant&) {
            // The future is kept outside the listener on purpose. The destructor of a future from
            // std::async waits for its task, so a local one would block past the ten seconds if
            // the manager still held its lock.
            counted = std::async(std::launch::async, [this] { return manager().sheetsCount(); });
            waited = counted.wait_for(std::chrono::seconds(10));
        });
    manager().invalidate();
    // The listener refers to locals of this test, so it must be gone before they are.
    QObject::disconnect(listener);
    EXPECT_EQ(waited, std::future_status::ready) << "the other thread waited for the manager's lock";
    EXPECT_EQ(counted.get(), 3);
}

TEST_F(ImpositionManager, OnlyThePagePreviewsSettingInvalidates)
{
    openSource(1);
    published.clear();
    Settings::instance().set(QStringLiteral("showpagenumbers"), true);
    EXPECT_TRUE(published.empty());
    Settings::instance().set(QStringLiteral("showpagepreviews"), false);
    // Previews change what is drawn but not the sheet size, hence false.
    EXPECT_EQ(published, (std::vector<bool>{false}));
}

TEST_F(ImpositionManager, OneSheetPerPlaceAndPurpose)
{
    openSource(4);
    const pdf::imposition::SheetPtr preview = manager().sheet(3, eImpositionType::ImpositionPreview);
    // The same place and purpose give the same object as long as the job is unchanged.
    EXPECT_EQ(manager().sheet(3, eImpositionType::ImpositionPreview), preview);
    const pdf::imposition::SheetPtr preflight = manager().sheet(3, eImpositionType::ImpositionPreflight);
    // Each purpose has a sheet of its own, even where the content is identical.
    EXPECT_NE(preflight, preview);
    EXPECT_EQ(describeSheet(*preflight), describeSheet(*preview));
    EXPECT_EQ(preview->pages.at(0).nPage, 3);
    // The nearest places outside the valid range of 0 to 3.
    for (int place : {-1, 4})
        EXPECT_THAT([&] { manager().sheet(place, eImpositionType::ImpositionPreview); },
                    failsWith("Sheet index is out of range"));

    // A full generation keeps what was generated before.
    const pdf::imposition::SheetPtr second = manager().sheet(1, eImpositionType::ImpositionPreview);
    const pdf::ImpositionManager::Sheets all = manager().sheets(eImpositionType::ImpositionPreview);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[1], second);
    EXPECT_EQ(all[3], preview);
    EXPECT_EQ(all[0]->pages.at(0).nPage, 0);
}

// An export writes each sheet once: kept, its sheets would make its memory grow
// with the job (5000 copies of a step and repeat are 20000 sheets).
TEST_F(ImpositionManager, ExportSheetsAreMadeForEachRequestAndKeptByNobodyElse)
{
    openSource(4);
    // The returned pointer is a temporary that dies at the end of this statement. The weak pointer
    // can then have expired only if the manager kept no reference.
    std::weak_ptr<pdf::imposition::Sheet> written = manager().sheet(3, eImpositionType::ImpositionExport);
    EXPECT_TRUE(written.expired());
    const pdf::SheetsProvider provider = manager().provider(eImpositionType::ImpositionExport);
    written = provider.sheet(2);
    EXPECT_TRUE(written.expired());

    const pdf::ImpositionManager::Sheets all = manager().sheets(eImpositionType::ImpositionExport);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(describeSheet(*all[3]), describeSheet(*manager().sheet(3, eImpositionType::ImpositionPreview)));
    // The sheets in "all" are still alive, so a new sheet cannot happen to get the same address.
    EXPECT_NE(manager().sheets(eImpositionType::ImpositionExport)[3], all[3]);
    for (int place : {-1, 4})
        EXPECT_THAT([&] { manager().sheet(place, eImpositionType::ImpositionExport); },
                    failsWith("Sheet index is out of range"));
}

TEST_F(ImpositionManager, SheetHeldAcrossAnInvalidationStaysUsable)
{
    openSource(2);
    const pdf::imposition::SheetPtr held = manager().sheet(0, eImpositionType::ImpositionPreview);
    const std::string before = describeSheet(*held);
    model().setSheetHeight(pdf::test::sheetLength(500));

    EXPECT_EQ(describeSheet(*held), before);
    // The old sheet keeps its old height of 400; only a sheet requested after the edit has 500.
    EXPECT_EQ(held->size, (SizeTemplate<double>{300, 400}));
    const pdf::imposition::SheetPtr fresh = manager().sheet(0, eImpositionType::ImpositionPreview);
    EXPECT_NE(fresh, held);
    EXPECT_EQ(fresh->size, (SizeTemplate<double>{300, 500}));
}

TEST_F(ImpositionManager, ProviderRefusesSheetsOnceTheJobChanged)
{
    openSource(3);
    const pdf::SheetsProvider provider = manager().provider(eImpositionType::ImpositionExport);
    EXPECT_EQ(provider.count, 3);
    EXPECT_EQ(describeSheet(*provider.sheet(2)), describeSheet(*manager().sheet(2, eImpositionType::ImpositionExport)));

    // Even an edit that keeps the count: the export must not mix two setups.
    model().setSheetWidth(pdf::test::sheetLength(320));
    EXPECT_EQ(manager().sheetsCount(), 3);
    EXPECT_THAT([&] { provider.sheet(0); }, failsWith("The job was changed during the export."));
    // Only the old provider is spoilt: one taken after the edit serves the new width.
    EXPECT_EQ(manager().provider(eImpositionType::ImpositionExport).sheet(0)->size, (SizeTemplate<double>{320, 400}));
}

TEST_F(ImpositionManager, GeneratorAndBuilderAreRebuiltForEveryChange)
{
    openSource(2);
    // Holding both pointers across the edit keeps the old objects alive, so the comparisons below
    // cannot be misled by a reused address.
    const pdf::imposition::IGeneratorPtr generator = manager().generator();
    const auto builder = manager().sheetBuilder();
    EXPECT_EQ(manager().generator(), generator);
    EXPECT_EQ(manager().sheetBuilder(), builder);
    model().setRows(2);
    EXPECT_NE(manager().generator(), generator);
    EXPECT_NE(manager().sheetBuilder(), builder);
}

TEST_F(ImpositionManager, JobThatCannotBeBuiltKeepsNoSheetOfThePreviousSetup)
{
    openSource(2);
    // Puts a sheet into the manager's keeping, so that one left over after the failed change would
    // be found below.
    manager().sheet(0, eImpositionType::ImpositionPreview);
    {
        // A damaged preset: reported, not thrown through whoever changed the model.
        toolbox::error::event_context reports;
        model().set_dataProperty(QStringLiteral("layoutType"), 9);
        ASSERT_EQ(reports.events().size(), 1u);
        EXPECT_EQ(reports.events()[0].message(), "Unknown layout type 9");
        EXPECT_EQ(reports.events()[0].eventType(), toolbox::error::event::show);
        reports.events().clear();
    }
    EXPECT_THAT([this] { manager().sheet(0, eImpositionType::ImpositionPreview); },
                failsWith("Sheet index is out of range"));
    // Asking for a sheet fails as it does for an empty job, but asking for the generator passes on
    // the actual reason.
    EXPECT_THAT([this] { manager().generator(); }, failsWith("Unknown layout type 9"));

    // A valid layout type is enough to recover; the source does not have to be opened again.
    model().setLayoutType(DocumentModel::NUp);
    EXPECT_EQ(manager().sheet(0, eImpositionType::ImpositionPreview)->pages.at(0).nPage, 0);
}

} // namespace
