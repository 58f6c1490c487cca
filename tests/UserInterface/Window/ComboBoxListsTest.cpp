// The combo boxes of the panels as a user reads and types into them: the open
// list shows every entry whole, a closed box that cuts its text even on two
// lines shows it whole as a tool tip, and typed letters pick the entry that
// starts with them.
#include "tests/UserInterface/Window/PanelTest.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"

#include "PDF/Objects/ResourceFolders.h"
#include "app/model/marks/MarksList.h"
#include "application/TestServer/ItemInput.h"
#include "basics/Settings.h"
#include "toolbox/units/length.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

namespace interface_test {
namespace {

using app::model::DocumentModel;
namespace units = toolbox::physical::units;

QQuickItem* toolTipBelow(QQuickItem* top)
{
    for (QQuickItem* child : top->childItems()) {
        if (child->isVisible() && child->parent() && child->parent()->inherits("QQuickToolTip"))
            return child;
        if (QQuickItem* found = toolTipBelow(child))
            return found;
    }
    return nullptr;
}

// The text of the tool tip shown now, "" while none is.
QString shownToolTip()
{
    QQuickItem* shown = toolTipBelow(findItem("content")->window()->contentItem());
    return shown ? shown->parent()->property("text").toString() : QString();
}

class ComboBoxLists : public PanelTest
{
protected:
    // The library's combo box of a labelled combo box, or the box itself.
    static QQuickItem* box(const QString& objectName)
    {
        QQuickItem* found = item(objectName);
        if (found && !found->inherits("QQuickComboBox")) {
            for (QQuickItem* part : found->findChildren<QQuickItem*>()) {
                if (part->inherits("QQuickComboBox"))
                    return part;
            }
        }
        return found;
    }

    static QQuickItem* list(QQuickItem* box)
    {
        return box->property("popup").value<QObject*>()->property("contentItem").value<QQuickItem*>();
    }
    static bool listOpen(QQuickItem* box)
    {
        return box->property("popup").value<QObject*>()->property("opened").toBool();
    }

    static void openList(QQuickItem* box)
    {
        click(box);
        ASSERT_TRUE(QTest::qWaitFor([box] { return listOpen(box); }));
    }

    static void closeList(QQuickItem* box)
    {
        spix::pressKey(box, Qt::Key_Escape, Qt::NoModifier);
        ASSERT_TRUE(
            QTest::qWaitFor([box] { return !box->property("popup").value<QObject*>()->property("visible").toBool(); }));
    }

    // The widest of the box's entries in the font its list draws them in.
    static double longestEntry(QQuickItem* box)
    {
        const QFontMetricsF metrics(box->property("font").value<QFont>());
        double longest = 0;
        for (const QString& entry : box->property("model").toStringList())
            longest = std::max(longest, metrics.horizontalAdvance(entry));
        return longest;
    }

    // The texts of the entries the open list shows, each with " (cut)" when
    // it does not show it whole.
    static QStringList entriesShown(QQuickItem* box)
    {
        QStringList shown;
        QQuickItem* entries = list(box)->property("contentItem").value<QQuickItem*>();
        for (QQuickItem* entry : entries->childItems()) {
            auto* text = entry->property("contentItem").value<QQuickItem*>();
            if (!text || !entry->isVisible())
                continue;
            shown.append(text->property("text").toString() + (text->property("truncated").toBool() ? " (cut)" : ""));
        }
        return shown;
    }

    static QString shownChoice(QQuickItem* box) { return box->property("displayText").toString(); }

    // Typed as on the keyboard into the box, after any earlier letters have
    // been forgotten.
    static void typeInto(QQuickItem* box, const QString& letters)
    {
        QObject* pause = box->findChild<QObject*>("typingPause");
        ASSERT_NE(pause, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([pause] { return !pause->property("running").toBool(); }));
        spix::typeText(box, letters);
    }
};

struct Language
{
    const char* name;
    const char* testName;
};

class ComboBoxListsIn : public ComboBoxLists, public ::testing::WithParamInterface<Language>
{
protected:
    void SetUp() override
    {
        const QString language = GetParam().name;
        runEarlierProgram({}, [&language](ProgramRun&) { Settings::instance().setLanguage(language); });
        startOnSample(1);
    }
};

TEST_P(ComboBoxListsIn, TheOpenListIsAsWideAsItsLongestEntryWithinTheWindow)
{
    chooseLayout(DocumentModel::CutStack);
    const int windowWidth = box("layoutType")->window()->width();
    const struct
    {
        int tab;
        const char* name;
    } boxes[] = {{1, "pagesFlow"}, {2, "sheetSize"}, {2, "sheetsOrder"}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.name);
        js(QString("app.toolbar.currentTab = %1").arg(b.tab));
        QQuickItem* combo = box(b.name);
        openList(combo);
        QQuickItem* shown = list(combo);
        const QRectF onScreen = shown->mapRectToScene(shown->boundingRect());
        // Each entry has 8 px on either side.
        EXPECT_GE(shown->width() - 16, longestEntry(combo));
        EXPECT_GE(onScreen.left(), 0);
        EXPECT_LE(onScreen.right(), windowWidth);
        const QStringList entries = entriesShown(combo);
        EXPECT_FALSE(entries.isEmpty());
        EXPECT_TRUE(entries.filter(" (cut)").isEmpty()) << entries.join(" | ").toStdString();
        closeList(combo);
    }
}

TEST_P(ComboBoxListsIn, AClosedBoxThatCutsItsChoiceShowsItWholeAsAToolTip)
{
    // A user's colour bar whose name two lines of the box cannot hold.
    const QString name = "The colour bar of the press room on the second floor, as the printer sent it in March.pdf";
    QFile file(pdf::resourceDirectory(pdf::eResourceType::ColorBar) + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(mupdf::test::buildPdf(mupdf::test::pageTree({"/MediaBox [0 0 20 20]"})));
    file.close();
    js("app.toolbar.currentTab = 3");
    ASSERT_TRUE(model().marksList()->append("app::model::ColorBarParameters"));
    item("marksList")->setProperty("currentIndex", model().marksList()->count() - 1);
    QQuickItem* combo = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QQuickItem* found : item("marksPanel")->findChildren<QQuickItem*>()) {
                if (found->inherits("QQuickComboBox") && found->property("model").toStringList().contains(name))
                    combo = found;
            }
            return combo != nullptr;
        },
        10000));
    model().marksList()->get_itemsRaw().last()->setProperty("image", name);
    ASSERT_EQ(shownChoice(combo), name);
    ASSERT_TRUE(combo->property("contentItem").value<QQuickItem*>()->property("truncated").toBool())
        << "the panel shows the choice cut";
    hoverItem(combo);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownToolTip() == name; })) << shownToolTip().toStdString();
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, ComboBoxListsIn,
                         ::testing::Values(Language{"English", "English"}, Language{"Spanish", "Spanish"}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.testName);
                         });

TEST_F(ComboBoxLists, TypedLettersChooseTheFirstSheetSizeThatStartsWithThem)
{
    startOnSample(2);
    QQuickItem* sizes = box("sheetSize");
    spix::typeText(sizes, "SRA2");
    EXPECT_EQ(shownChoice(sizes), "SRA2");
    EXPECT_NEAR(static_cast<double>(model().sheetWidth().get(units::mm)), 450, 1e-9);
    EXPECT_NEAR(static_cast<double>(model().sheetHeight().get(units::mm)), 640, 1e-9);

    const struct
    {
        const char* typed;
        const char* chosen;
    } typing[] = {
        {"a4", "A4"},
        {"ansi b", "ANSI B"},
        {"2", "2A0"},
        {"SRX", "SRA0"},
    };
    for (const auto& t : typing) {
        typeInto(sizes, t.typed);
        EXPECT_EQ(shownChoice(sizes), t.chosen) << t.typed;
    }

    // In the open list the letters move the highlight; Return chooses it.
    openList(sizes);
    typeInto(sizes, "ra3");
    const int ra3 = sizes->property("model").toStringList().indexOf("RA3");
    EXPECT_EQ(sizes->property("highlightedIndex").toInt(), ra3);
    EXPECT_EQ(shownChoice(sizes), "SRA0") << "chosen only by Return";
    spix::pressKey(sizes, Qt::Key_Return, Qt::NoModifier);
    ASSERT_TRUE(QTest::qWaitFor([sizes] { return !listOpen(sizes); }));
    EXPECT_EQ(shownChoice(sizes), "RA3");
    EXPECT_NEAR(static_cast<double>(model().sheetWidth().get(units::mm)), 305, 1e-9);
}

} // namespace
} // namespace interface_test
