// The right pane fits its texts in every built-in language at the smallest
// size of the main window (TextsInRoom.h). Each state of each tab is walked: every layout's parameters, every
// preprocessor's and every mark's editor.
#include "tests/UserInterface/Fixture/TextsInRoom.h"
#include "tests/UserInterface/Window/PanelTest.h"

#include "app/model/marks/MarksList.h"
#include "app/model/preprocessors/PreprocessorsList.h"
#include "toolbox/qt/model/SubmodelsList.h"

#include <QJSValue>
#include <QQuickItem>
#include <QTest>

#include <functional>

namespace interface_test {
namespace {

using app::model::DocumentModel;

// The keys of the JavaScript object the panel holds in the property.
QStringList keysOf(QQuickItem* panel, const char* property)
{
    return panel->property(property).value<QJSValue>().toVariant().toMap().keys();
}

struct Tab
{
    int index;
    const char* name;
};

const Tab tabs[] = {{0, "Input"}, {1, "Layout"}, {2, "Sheet"}, {3, "Marks"}};

class PanelTexts : public PanelTest, public ::testing::WithParamInterface<std::tuple<BuiltInLanguage, Tab>>
{
protected:
    void SetUp() override
    {
        ProgramStart options;
        options.language = std::get<0>(GetParam()).name;
        startOnSample(std::get<1>(GetParam()).index, QStringLiteral("mm"), options);
        shrinkWindow();
    }

    // What the pane shows now that does not fit, under the state's name.
    void check(const QString& state) { m_unfit.check(state, item("rightPane")); }

    void checkEachEditor(const char* panelName, toolbox::qt::model::SubmodelsList& list, const char* listName,
                         const std::function<void(QObject*)>& variants = {})
    {
        for (const QString& type : keysOf(item(panelName), "editors")) {
            ASSERT_TRUE(list.append(type)) << type.toStdString();
            item(listName)->setProperty("currentIndex", list.count() - 1);
            ASSERT_TRUE(QTest::qWaitFor([&] { return item(panelName)->property("currentPanel").value<QObject*>(); }))
                << type.toStdString();
            check(type);
            if (variants) {
                variants(list.get_itemsRaw().last());
                check(type + " (other settings)");
            }
        }
    }

    void TearDown() override
    {
        m_unfit.expectNone();
        PanelTest::TearDown();
    }

private:
    UnfitTexts m_unfit;
};

TEST_P(PanelTexts, FitTheRoomTheirPanelGivesThem)
{
    switch (std::get<1>(GetParam()).index) {
    case 0:
        check("no preprocessors");
        // The settings that show the controls the defaults hide.
        checkEachEditor("inputPanel", *model().preprocessorsList(), "preprocessorsList", [](QObject* item) {
            item->setProperty("mode", 1);
            item->setProperty("same", !item->property("same").toBool());
        });
        break;
    case 1:
        for (int layout = DocumentModel::NUp; layout <= DocumentModel::DutchCut; ++layout) {
            model().setLayoutType(static_cast<DocumentModel::eLayout>(layout));
            check(QStringLiteral("layout %1").arg(layout));
        }
        // The hints that only some settings show.
        model().setLayoutType(DocumentModel::Booklet_SaddleStitch);
        model().setBookletPerfectBound(true);
        check("booklet with signatures");
        model().setLayoutType(DocumentModel::StepAndRepeat);
        model().setStepAndRepeatCopiesOverride(true);
        model().setEnableDuplexPrinter(false);
        check("step and repeat with its number of copies");
        break;
    case 2:
        check("sheet");
        break;
    case 3:
        model().marksList()->erase(0, model().marksList()->count());
        check("no marks");
        checkEachEditor("marksPanel", *model().marksList(), "marksList");
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(AtTheSmallestWindow, PanelTexts,
                         ::testing::Combine(::testing::ValuesIn(builtInLanguages), ::testing::ValuesIn(tabs)),
                         LanguageAndCaseName());

} // namespace
} // namespace interface_test
