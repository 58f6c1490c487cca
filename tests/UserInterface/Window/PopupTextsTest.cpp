// The popups fit their texts in every built-in language at the smallest size
// of the main window (TextsInRoom.h), in each state they show, and the titles
// above their frames cover no text of the window behind them: the working
// document's, or the welcome or installer page's for the popups that open with
// none.
#include "tests/UserInterface/Fixture/TextsInRoom.h"
#include "tests/UserInterface/Window/PanelTest.h"
#include "tests/UserInterface/Window/PreflightChecks.h"

#include "UserInterface/MainMenu.h"
#include "UserInterface/MainWindow.h"
#include "UserInterface/QMLController.h"
#include "application/Shell/PresetsManager.h"
#include "application/TestServer/ItemInput.h"
#include "application/Updates/UpdateCheckerPresenter.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <ostream>

namespace interface_test {
namespace {

using declarative::QMLController;

enum class Shown { Settings, Presets, Preflight, Update, About };

// What the popup opens over.
enum class Behind { Document, WelcomePage, InstallerPage };

struct PopupCase
{
    Shown popup;
    Behind behind;
    const char* name;
};

void PrintTo(const PopupCase& popup, std::ostream* out)
{
    *out << popup.name;
}

// The presets and the preflight need a working document; the menu opens the
// others over the welcome pages too. The update popup has no title above it.
const PopupCase popupCases[] = {{Shown::Settings, Behind::Document, "Settings"},
                                {Shown::Presets, Behind::Document, "Presets"},
                                {Shown::Preflight, Behind::Document, "Preflight"},
                                {Shown::Update, Behind::Document, "Update"},
                                {Shown::About, Behind::Document, "About"},
                                {Shown::Settings, Behind::WelcomePage, "SettingsOverWelcomePage"},
                                {Shown::Update, Behind::WelcomePage, "UpdateOverWelcomePage"},
                                {Shown::About, Behind::WelcomePage, "AboutOverWelcomePage"},
                                {Shown::Settings, Behind::InstallerPage, "SettingsOverInstallerPage"},
                                {Shown::About, Behind::InstallerPage, "AboutOverInstallerPage"}};

class PopupTexts : public PanelTest, public ::testing::WithParamInterface<std::tuple<BuiltInLanguage, PopupCase>>
{
protected:
    void SetUp() override
    {
        ProgramStart options;
        options.language = std::get<0>(GetParam()).name;
        const Behind behind = std::get<1>(GetParam()).behind;
        if (behind == Behind::Document)
            startOnSample(1, QStringLiteral("mm"), options);
        else
            start(options);
        shrinkWindow();
        if (behind == Behind::WelcomePage)
            waitForPage("welcomePage");
        if (behind == Behind::InstallerPage) {
            waitForPage("welcomePage");
            click(item("welcomeInstaller"));
            waitForPage("installerPage");
        }
    }

    // Waits until the page is the welcome stack's top one and has faded in.
    static void waitForPage(const char* objectName)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] {
            QQuickItem* stack = findItem("welcomeStack");
            auto* page = stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
            return page && page->objectName() == objectName && !stack->property("busy").toBool();
        }));
    }

    // Waits until the popup asked for has faded in.
    static void waitForPopup(const char* objectName) { ASSERT_TRUE(waitForShownPopup(objectName)); }

    // What the popup shows now that does not fit, under the state's name.
    void check(const QString& state)
    {
        auto* content = shownPopup()->property("contentItem").value<QQuickItem*>();
        m_unfit.check(state, content);
        if (QQuickItem* title = findItemBelow(content, "popupTitle"))
            m_unfit.checkClearOf(state, title, item("view"));
    }

    static void closePopup() { ASSERT_TRUE(closeShownPopup()); }

    // The scroll area scrolled to its end, once its content is laid out.
    static void scrollToEnd(const char* scrollView)
    {
        settleScene();
        auto* flickable = item(scrollView)->property("contentItem").value<QQuickItem*>();
        const double contentHeight = flickable->property("contentHeight").toDouble();
        const QRectF content = flickable->property("contentItem").value<QQuickItem*>()->childrenRect();
        EXPECT_GE(contentHeight, content.bottom()) << "the end of what the scroll area holds is out of reach";
        flickable->setProperty("contentY", std::max(0.0, contentHeight - flickable->height()));
    }

    void TearDown() override
    {
        m_unfit.expectNone();
        PanelTest::TearDown();
    }

private:
    UnfitTexts m_unfit;
};

TEST_P(PopupTexts, FitTheRoomTheirFrameGivesThem)
{
    switch (std::get<1>(GetParam()).popup) {
    case Shown::Settings:
        emit QMLController::instance().menuFileSettings();
        waitForPopup("settingsPopup");
        check("top");
        scrollToEnd("settingsScroll");
        check("scrolled to the end");
        break;
    case Shown::Presets:
        emit window().menu()->presets();
        waitForPopup("presetsPopup");
        check("no presets");
        closePopup();
        for (const char* name : {"Booklet A5 saddle stitch", "Business cards 10-up"})
            PresetsManager::instance().saveCurrentPreset(QString::fromLatin1(name));
        emit window().menu()->presets();
        waitForPopup("presetsPopup");
        spix::typeText(item("presetsFilter"), QStringLiteral("b"));
        check("presets filtered");
        break;
    case Shown::Preflight:
        stopChecking();
        emit window().menu()->preflight();
        waitForPopup("preflightPopup");
        check("report");
        closePopup();
        // A warning of the first check stops the export at the gate.
        preflightCheck(0).setStatus(pdf::preflight::Warning, preflightCheck(0).details());
        preflightDashboard().refreshStatus();
        click(item("generatePDFButton"));
        waitForPopup("preflightPopup");
        check("gate");
        break;
    case Shown::Update: {
        // The check fails at once here: the fixture keeps it off the network.
        emit QMLController::instance().menuHelpCheckForUpdates();
        waitForPopup("updatePopup");
        UpdateCheckerPresenter& updates = *QMLController::instance().updates();
        ASSERT_TRUE(QTest::qWaitFor([&] { return updates.status() == "error"; }));
        check("error");
        updates.setVersionNew(QStringLiteral("3.7.0"));
        for (const char* status : {"checking", "free", "none"}) {
            updates.setStatus(QString::fromLatin1(status));
            check(status);
        }
        break;
    }
    case Shown::About:
        emit QMLController::instance().menuHelpAbout();
        waitForPopup("aboutPopup");
        check("about");
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(AtTheSmallestWindow, PopupTexts,
                         ::testing::Combine(::testing::ValuesIn(builtInLanguages), ::testing::ValuesIn(popupCases)),
                         LanguageAndCaseName());

} // namespace
} // namespace interface_test
