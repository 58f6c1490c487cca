#include "tests/UserInterface/Fixture/TextsInRoom.h"

#include "tests/UserInterface/Fixture/SceneItems.h"

#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace interface_test {

const BuiltInLanguage builtInLanguages[5] = {
    {"English", "English"},
    {"Spanish", "Spanish"},
    {"Русский", "Russian"},
    {"中文语言包", "ChineseTraditional"},
    {"简体中文", "ChineseSimplified"},
};

void PrintTo(const BuiltInLanguage& language, std::ostream* out)
{
    *out << language.testName;
}

namespace {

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

QString quoted(const QString& text)
{
    return '"' + QString(text).replace('\n', "\\n") + '"';
}

QString cut(QQuickItem* item, const QString& text, double needs, double has)
{
    return QStringLiteral("%1: %2 needs %3 px, has %4 px")
        .arg(describe(item), quoted(text))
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

// The part of the scene that every clipping ancestor of the item shows.
QRectF visibleRoom(QQuickItem* item)
{
    QRectF room = item->window()->contentItem()->boundingRect();
    for (QQuickItem* clipping = item->parentItem(); clipping; clipping = clipping->parentItem()) {
        if (clipping->clip())
            room &= clipping->mapRectToScene(clipping->boundingRect());
    }
    return room;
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

// Where in the text item its text is drawn: its padding and alignment within
// the box, at the size the text takes.
QRectF drawnPart(QQuickItem* text)
{
    const double left = text->property("leftPadding").toDouble();
    const double top = text->property("topPadding").toDouble();
    const double width = text->width() - left - text->property("rightPadding").toDouble();
    const double height = text->height() - top - text->property("bottomPadding").toDouble();
    const double contentWidth = text->property("contentWidth").toDouble();
    const double contentHeight = text->property("contentHeight").toDouble();
    const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
    const int vertical = text->property("verticalAlignment").toInt();
    const double x = horizontal == Qt::AlignRight     ? width - contentWidth
                     : horizontal == Qt::AlignHCenter ? (width - contentWidth) / 2
                                                      : 0;
    const double y = vertical == Qt::AlignBottom    ? height - contentHeight
                     : vertical == Qt::AlignVCenter ? (height - contentHeight) / 2
                                                    : 0;
    return QRectF(left + x, top + y, contentWidth, contentHeight);
}

void checkText(QQuickItem* text, QStringList& cuts)
{
    const QString shown = text->property("text").toString();
    const QRectF drawn = drawnPart(text);
    const QRectF box(QPointF(0, 0), text->size());
    if (text->property("truncated").toBool())
        cuts.append(cut(text, shown, text->implicitWidth(), text->width()) + " (elided)");
    else if (drawn.left() < box.left() - slack || drawn.right() > box.right() + slack)
        cuts.append(cut(text, shown, drawn.width(), text->width()));
    if (drawn.top() < box.top() - slack || drawn.bottom() > box.bottom() + slack)
        cuts.append(cut(text, shown, drawn.height(), text->height()) + " (taller than its box)");
    const QRectF inBox = drawn & box;
    checkInsideRoom(text, shown, inBox.left(), inBox.width(), cuts);
}

bool showsNothing(QQuickItem* item)
{
    return !item->isVisible() || item->opacity() == 0;
}

// The rows of a list view show the user's names and paths, cut where they
// are long.
bool isListRows(QQuickItem* item)
{
    QQuickItem* list = item->parentItem();
    return list && list->inherits("QQuickListView") && list->property("contentItem").value<QQuickItem*>() == item;
}

bool hasText(QQuickItem* item)
{
    return item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty();
}

// A shape drawn by itself: the software renderer paints it past the clip of
// a scroll area it is scrolled out of, as a stray arrow or tick; drawn
// through a layer it is clipped like any other item.
void checkShape(QQuickItem* shape, QStringList& cuts)
{
    auto* layer = shape->property("layer").value<QObject*>();
    if (!layer || !layer->property("enabled").toBool())
        cuts.append(describe(shape) + ": a shape drawn without a layer, which a clip does not hold");
}

void checkShapesBelow(QQuickItem* item, QStringList& cuts)
{
    for (QQuickItem* child : item->childItems()) {
        if (showsNothing(child))
            continue;
        if (child->inherits("QQuickShape"))
            checkShape(child, cuts);
        checkShapesBelow(child, cuts);
    }
}

// The texts below the item that do not fit, one line each.
void collectCuts(QQuickItem* item, QStringList& cuts)
{
    if (showsNothing(item) || isListRows(item))
        return;
    if (item->inherits("QQuickShape"))
        checkShape(item, cuts);
    // A field's own text is the user's; its placeholder is the interface's.
    if (item->inherits("QQuickComboBox")) {
        checkShapesBelow(item, cuts);
        return checkChoices(item, cuts);
    }
    if (item->inherits("QQuickTextField") || item->inherits("QQuickTextArea"))
        return checkPlaceholder(item, cuts);
    if (hasText(item))
        checkText(item, cuts);
    for (QQuickItem* child : item->childItems())
        collectCuts(child, cuts);
}

struct DrawnText
{
    QQuickItem* item;
    QString text;
    // On the scene, as far as the clipping ancestors show it.
    QRectF place;
};

void collectDrawn(QQuickItem* item, std::vector<DrawnText>& texts)
{
    if (showsNothing(item) || isListRows(item))
        return;
    if (hasText(item)) {
        const QRectF place = item->mapRectToScene(drawnPart(item)) & visibleRoom(item);
        if (!place.isEmpty())
            texts.push_back({item, item->property("text").toString(), place});
    }
    for (QQuickItem* child : item->childItems())
        collectDrawn(child, texts);
}

std::vector<DrawnText> drawnTexts(QQuickItem* top)
{
    std::vector<DrawnText> texts;
    collectDrawn(top, texts);
    return texts;
}

// More than the rounding of two neighbours' edges; the same text drawn twice
// is a shadow.
bool over(const DrawnText& one, const DrawnText& other)
{
    const QRectF shared = one.place & other.place;
    return one.text != other.text && shared.width() > 1 && shared.height() > 1;
}

QString overlap(const DrawnText& one, const DrawnText& other)
{
    return QStringLiteral("%1: %2 over %3: %4")
        .arg(describe(one.item), quoted(one.text), describe(other.item), quoted(other.text));
}

} // namespace

void settleScene()
{
    QQuickWindow* scene = findItem(QStringLiteral("content"))->window();
    QSignalSpy drawn(scene, &QQuickWindow::afterRendering);
    scene->update();
    drawn.wait(2000);
}

void UnfitTexts::check(const QString& state, QQuickItem* top)
{
    settleScene();
    QStringList lines;
    collectCuts(top, lines);
    const std::vector<DrawnText> texts = drawnTexts(top);
    for (auto one = texts.begin(); one != texts.end(); ++one) {
        for (auto other = one + 1; other != texts.end(); ++other) {
            if (over(*one, *other))
                lines.append(overlap(*one, *other));
        }
    }
    add(state, lines);
}

void UnfitTexts::checkClearOf(const QString& state, QQuickItem* cover, QQuickItem* behind)
{
    settleScene();
    QStringList lines;
    const std::vector<DrawnText> below = drawnTexts(behind);
    for (const DrawnText& covering : drawnTexts(cover)) {
        for (const DrawnText& covered : below) {
            if (over(covering, covered))
                lines.append(overlap(covering, covered));
        }
    }
    add(state, lines);
}

void UnfitTexts::expectNone() const
{
    EXPECT_TRUE(m_lines.isEmpty()) << m_lines.join('\n').toStdString();
}

void UnfitTexts::add(const QString& state, const QStringList& lines)
{
    for (const QString& line : lines) {
        if (!m_seen.contains(line))
            m_lines.append(state + " | " + line);
        m_seen.insert(line);
    }
}

} // namespace interface_test
