// The right pane fits its texts in every built-in language at the smallest
// size of the main window: no title, label, check box, hint, placeholder or
// choice of a combo box is cut or reaches out of the room its panel shows.
// Each state of each tab is walked: every layout's parameters, every
// preprocessor's and every mark's editor.
#include "tests/UserInterface/Window/PanelTest.h"

#include "UserInterface/Lumbrix/QmlWidget.h"
#include "UserInterface/MainWindow.h"
#include "app/model/marks/MarksList.h"
#include "app/model/preprocessors/PreprocessorsList.h"
#include "toolbox/qt/model/SubmodelsList.h"

#include <QFont>
#include <QFontMetricsF>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>

#include <functional>

namespace interface_test {
namespace {

using app::model::DocumentModel;

// Rounding of the text layout.
constexpr double slack = 0.5;

QString describe(QQuickItem* item)
{
    for (QQuickItem* named = item; named; named = named->parentItem()) {
        if (!named->objectName().isEmpty())
            return named->objectName();
    }
    return QString::fromLatin1(item->metaObject()->className());
}

QString cut(QQuickItem* item, const QString& text, double needs, double has)
{
    return QStringLiteral("%1: \"%2\" needs %3 px, has %4 px")
        .arg(describe(item), QString(text).replace('\n', "\\n"))
        .arg(needs, 0, 'f', 1)
        .arg(has, 0, 'f', 1);
}

double advance(QQuickItem* item, const QString& text)
{
    return QFontMetricsF(item->property("font").value<QFont>()).horizontalAdvance(text);
}

// Where the item shows on the scene, as far as its clipping ancestors let it.
QRectF shownRoom(QQuickItem* item)
{
    for (QQuickItem* clipping = item->parentItem(); clipping; clipping = clipping->parentItem()) {
        if (clipping->clip())
            return clipping->mapRectToScene(clipping->boundingRect());
    }
    return item->window()->contentItem()->boundingRect();
}

// A text reaching past what its clipping ancestors show, by the part of its
// box that the text covers.
void checkInsideRoom(QQuickItem* item, const QString& text, double left, double width, QStringList& cuts)
{
    const QRectF room = shownRoom(item);
    const QRectF shown = item->mapRectToScene(QRectF(left, 0, width, item->height()));
    if (shown.left() < room.left() - slack || shown.right() > room.right() + slack)
        cuts.append(cut(item, text, shown.width(),
                        std::min(shown.right(), room.right()) - std::max(shown.left(), room.left())) +
                    " (out of its panel)");
}

// Whether the text shows whole in the width over at most the lines given,
// broken between words.
bool fitsInLines(const QFont& font, const QString& text, double width, int lines)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int used = 0;
    bool wordsFit = true;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        wordsFit = wordsFit && line.naturalTextWidth() <= width + slack;
        ++used;
    }
    layout.endLayout();
    return wordsFit && used <= lines;
}

// Every entry of a combo box shows whole in the box closed: a user reads the
// choice.
void checkChoices(QQuickItem* box, QStringList& cuts)
{
    const auto* shown = box->property("contentItem").value<QQuickItem*>();
    const double room = shown->width();
    // Text.NoWrap is 0.
    const bool wraps = shown->property("wrapMode").toInt() != 0;
    const int lines = wraps ? shown->property("maximumLineCount").toInt() : 1;
    const QFont font = box->property("font").value<QFont>();
    for (int index = 0; index < box->property("count").toInt(); ++index) {
        QString entry;
        QMetaObject::invokeMethod(box, "textAt", Q_RETURN_ARG(QString, entry), Q_ARG(int, index));
        if (!fitsInLines(font, entry, room, lines))
            cuts.append(cut(box, entry, advance(box, entry), room) +
                        QStringLiteral(" (a choice, %1 lines)").arg(lines));
    }
    checkInsideRoom(box, box->property("displayText").toString(), 0, box->width(), cuts);
}

void checkPlaceholder(QQuickItem* field, QStringList& cuts)
{
    const QString placeholder = field->property("placeholderText").toString();
    const double room =
        field->width() - field->property("leftPadding").toDouble() - field->property("rightPadding").toDouble();
    if (!placeholder.isEmpty() && advance(field, placeholder) > room + slack)
        cuts.append(cut(field, placeholder, advance(field, placeholder), room) + " (a placeholder)");
    checkInsideRoom(field, placeholder, 0, field->width(), cuts);
}

void checkText(QQuickItem* text, QStringList& cuts)
{
    const QString shown = text->property("text").toString();
    if (shown.trimmed().isEmpty())
        return;
    const double width = text->width();
    const double contentWidth = text->property("contentWidth").toDouble();
    if (text->property("truncated").toBool())
        cuts.append(cut(text, shown, text->implicitWidth(), width) + " (elided)");
    else if (contentWidth > width + slack)
        cuts.append(cut(text, shown, contentWidth, width));
    const int alignment = text->property("effectiveHorizontalAlignment").toInt();
    const double left = alignment == Qt::AlignRight     ? width - contentWidth
                        : alignment == Qt::AlignHCenter ? (width - contentWidth) / 2
                                                        : 0;
    checkInsideRoom(text, shown, left, std::min(width, contentWidth), cuts);
}

// The texts below the item that do not fit, one line each.
void collectCuts(QQuickItem* item, QStringList& cuts)
{
    if (!item->isVisible() || item->opacity() == 0)
        return;
    // A row of a list shows the name the user gave its item, cut where it is
    // long; the title over the item's editor shows it whole.
    if (item->objectName() == QLatin1String("rowLabel"))
        return;
    // A field's own text is the user's; its placeholder is the interface's.
    if (item->inherits("QQuickComboBox"))
        return checkChoices(item, cuts);
    if (item->inherits("QQuickTextField") || item->inherits("QQuickTextArea"))
        return checkPlaceholder(item, cuts);
    if (item->inherits("QQuickText"))
        checkText(item, cuts);
    for (QQuickItem* child : item->childItems())
        collectCuts(child, cuts);
}

// Until the scene has been laid out and drawn again.
void settle()
{
    QQuickWindow* scene = findItem(QStringLiteral("content"))->window();
    QSignalSpy drawn(scene, &QQuickWindow::afterRendering);
    scene->update();
    drawn.wait(2000);
}

// The keys of the JavaScript object the panel holds in the property.
QStringList keysOf(QQuickItem* panel, const char* property)
{
    return panel->property(property).value<QJSValue>().toVariant().toMap().keys();
}

struct Language
{
    const char* name;
    const char* testName;
};

const Language languages[] = {
    {"English", "English"},
    {"Spanish", "Spanish"},
    {"Русский", "Russian"},
    {"中文语言包", "ChineseTraditional"},
    {"简体中文", "ChineseSimplified"},
};

struct Tab
{
    int index;
    const char* name;
};

const Tab tabs[] = {{0, "Input"}, {1, "Layout"}, {2, "Sheet"}, {3, "Marks"}};

class PanelTexts : public PanelTest, public ::testing::WithParamInterface<std::tuple<Language, Tab>>
{
protected:
    void SetUp() override
    {
        ProgramStart options;
        options.language = std::get<0>(GetParam()).name;
        startOnSample(std::get<1>(GetParam()).index, QStringLiteral("mm"), options);
        window().resize(window().minimumSize());
        QQuickItem* scene = window().qmlWidget()->rootObject();
        ASSERT_TRUE(QTest::qWaitFor([&] { return scene->size() == QSizeF(window().qmlWidget()->size()); }));
    }

    // What the pane shows now that does not fit, under the state's name.
    void check(const QString& state)
    {
        settle();
        QStringList cuts;
        collectCuts(item("rightPane"), cuts);
        // A cut that stays from state to state is told once, with the first.
        for (const QString& line : cuts) {
            if (!m_seen.contains(line))
                m_cuts.append(state + " | " + line);
            m_seen.insert(line);
        }
    }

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
        EXPECT_TRUE(m_cuts.isEmpty()) << m_cuts.join('\n').toStdString();
        PanelTest::TearDown();
    }

private:
    QStringList m_cuts;
    QSet<QString> m_seen;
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
                         ::testing::Combine(::testing::ValuesIn(languages), ::testing::ValuesIn(tabs)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).testName) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
} // namespace interface_test
