// Draws the images the interface's views name into the folder given as the
// single argument, each at 1x, @2x and @3x from one vector drawing; with
// --application-icon first, the program's mark as the desktop's icon instead,
// "application-<size>.png" at each size of the icon theme. Run at build time.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The views' own colours.
namespace palette {
// These are built before main runs, which is fine because QColor, unlike fonts, needs no
// application object.
const QColor text(0x17, 0x18, 0x1A);
const QColor accent(0x2B, 0x6C, 0xC4);
const QColor accentLight(0x3D, 0x7D, 0xD2);
const QColor accentDark(0x1F, 0x58, 0xA6);
const QColor line(0xE1, 0xE2, 0xE5);
const QColor hint(0xC8, 0xCA, 0xCF);
const QColor paper(Qt::white);
const QColor icon(0x6B, 0x71, 0x7C);
// Process colours, as a colour bar prints them.
const QColor cyan(0x00, 0xA0, 0xE3);
const QColor magenta(0xE5, 0x00, 0x7E);
const QColor yellow(0xFF, 0xE6, 0x00);
const QColor black(0x23, 0x23, 0x23);
} // namespace palette

// In the units of the drawing at 1x, like the other lengths here; writeImage scales the painter,
// not the numbers.
constexpr qreal cornerRadius = 8;

// One image before it is rendered. The same entry serves several scales, because the pixels come
// into being only when writeImage calls draw.
struct Drawing
{
    // The file name without the "@2x" suffix and the extension. It has to be unique among the
    // drawings of a run, since a second one of the same name would overwrite the first file.
    std::string name;
    // The size at 1x; writeImage multiplies it by the scale to get the pixels.
    QSizeF size;
    // Paints within (0, 0) to size at 1x, on a painter that is already scaled. It runs long after
    // the entry is made, so whatever it captures must be held by value.
    std::function<void(QPainter&)> draw;
};

QFont font(qreal pixelSize, int weight)
{
    QFont face(QStringLiteral("Arial"));
    // The pixel size is a whole number in the units of the drawing, so the painter's scale
    // enlarges the text with everything else: a size of 8 comes out 24 pixels high at 3x.
    face.setPixelSize(qRound(pixelSize));
    face.setWeight(weight);
    return face;
}

// Short strokes at the corners of the rectangle, standing off it, as a
// trimmed sheet's crop marks.
void drawCropMarks(QPainter& painter, const QRectF& trim, qreal length, qreal offset)
{
    // The pen stays set after the call, so a caller that goes on drawing must choose its own.
    painter.setPen(QPen(palette::text, 0.75));
    for (const QPointF& corner : {trim.topLeft(), trim.topRight(), trim.bottomLeft(), trim.bottomRight()}) {
        // Comparing with the centre tells which way is outward. For a trim from (-40, -64) to (40,
        // 54) with length 7 and offset 3, the top left corner gets -1 in both directions: its
        // horizontal stroke runs from x = -43 to -50, its vertical one from y = -67 to -74.
        const qreal outwardX = corner.x() < trim.center().x() ? -1 : 1;
        const qreal outwardY = corner.y() < trim.center().y() ? -1 : 1;
        painter.drawLine(QPointF(corner.x() + outwardX * offset, corner.y()),
                         QPointF(corner.x() + outwardX * (offset + length), corner.y()));
        painter.drawLine(QPointF(corner.x(), corner.y() + outwardY * offset),
                         QPointF(corner.x(), corner.y() + outwardY * (offset + length)));
    }
}

// The program's mark: a sheet folded once in the middle, on the accent colour.
void drawMark(QPainter& painter, const QRectF& box)
{
    // Lengths in the mark are fractions of the box, so one drawing serves the 14-unit mark of the
    // smallest icon as well as the 64-unit mark of the about picture.
    QLinearGradient tile(box.topLeft(), box.bottomRight());
    tile.setColorAt(0, palette::accentLight);
    tile.setColorAt(1, palette::accentDark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(box, box.width() * 0.22, box.width() * 0.22);

    // For a box of 64 units the sheet is 38.4 wide and 30.72 high, with the fold at the middle of
    // the box.
    const QRectF sheet = box.adjusted(box.width() * 0.2, box.height() * 0.26, -box.width() * 0.2, -box.height() * 0.26);
    const qreal fold = sheet.center().x();
    QPainterPath left;
    // The outer edges are 8% of the height shorter at top and bottom than the fold, which makes
    // the two halves seem to lean away from it.
    left.moveTo(sheet.left(), sheet.top() + sheet.height() * 0.08);
    left.lineTo(fold, sheet.top());
    left.lineTo(fold, sheet.bottom());
    left.lineTo(sheet.left(), sheet.bottom() - sheet.height() * 0.08);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(fold, sheet.top());
    right.lineTo(sheet.right(), sheet.top() + sheet.height() * 0.08);
    right.lineTo(sheet.right(), sheet.bottom() - sheet.height() * 0.08);
    right.lineTo(fold, sheet.bottom());
    right.closeSubpath();
    painter.setBrush(palette::paper);
    painter.drawPath(left);
    painter.setBrush(QColor(0xDD, 0xE8, 0xF7));
    painter.drawPath(right);
    // Drawn after both halves, because it covers the edge where they meet.
    painter.setPen(QPen(palette::accentDark, box.width() * 0.02));
    painter.drawLine(QPointF(fold, sheet.top()), QPointF(fold, sheet.bottom()));
}

// A printing sheet with four pages imposed on it, their numbers, trim marks
// and a colour bar along the gripper edge.
void drawImposedSheet(QPainter& painter, const QRectF& sheet)
{
    // The shadow: black at an alpha of 28 out of 255, shifted right and down. It goes first so
    // that the paper covers all but its right and lower rim.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 28));
    painter.drawRoundedRect(sheet.translated(3, 4), 2, 2);
    painter.setBrush(palette::paper);
    painter.setPen(QPen(palette::line, 1));
    painter.drawRoundedRect(sheet, 2, 2);

    // The margin is 14 units on three sides and 24 at the bottom, where the colour bar needs room.
    // A sheet of 108 by 156 leaves a trim of 80 by 118, so each page is 40 by 59.
    const QRectF trim = sheet.adjusted(14, 14, -14, -24);
    const qreal pageWidth = trim.width() / 2;
    const qreal pageHeight = trim.height() / 2;
    // Heads to heads: the upper row prints upside down in the fold.
    const int numbers[] = {5, 4, 8, 1};
    painter.setFont(font(11, QFont::Bold));
    // The numbers are read row by row through row * 2 + column: 5 and 4 above, 8 and 1 below.
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            const QRectF page(trim.left() + column * pageWidth, trim.top() + row * pageHeight, pageWidth, pageHeight);
            painter.setPen(QPen(palette::hint, 0.75));
            painter.setBrush(row == 0 ? QColor(0xF3, 0xF6, 0xFB) : palette::paper);
            painter.drawRect(page);
            // Lines of text on the page.
            painter.setPen(QPen(palette::line, 2.5, Qt::SolidLine, Qt::RoundCap));
            for (int lineIndex = 0; lineIndex < 4; ++lineIndex) {
                const qreal y = page.top() + page.height() * (0.3 + 0.13 * lineIndex);
                // The fourth line stops at 55% of the width instead of 80%, like the last line of
                // a paragraph.
                const qreal end = lineIndex == 3 ? 0.55 : 0.8;
                painter.drawLine(QPointF(page.left() + page.width() * 0.2, y),
                                 QPointF(page.left() + page.width() * end, y));
            }
            // Text takes its colour from the pen, which still holds the pale one of the text
            // lines.
            painter.setPen(palette::accent);
            painter.drawText(page.adjusted(0, 0, 0, -4), Qt::AlignHCenter | Qt::AlignBottom,
                             QString::number(numbers[row * 2 + column]));
        }
    }
    // The fold between the columns.
    painter.setPen(QPen(palette::accent, 1, Qt::DashLine));
    painter.drawLine(QPointF(trim.center().x(), trim.top()), QPointF(trim.center().x(), trim.bottom()));
    // With 3 units off and 7 long, the lower marks end 10 units below the trim, just where the
    // colour bar begins, 14 above the sheet's lower edge. Longer marks would run into its patches.
    drawCropMarks(painter, trim, 7, 3);

    const QColor bar[] = {palette::cyan,  palette::magenta, palette::yellow,
                          palette::black, palette::accent,  palette::hint};
    const qreal patch = 7;
    // The bar starts level with the left edge of the trim. Six patches of 7 units with gaps of 1
    // take 47 units, which fits the 80 of the trim.
    qreal x = sheet.left() + 14;
    painter.setPen(Qt::NoPen);
    for (const QColor& colour : bar) {
        painter.setBrush(colour);
        painter.drawRect(QRectF(x, sheet.bottom() - 14, patch, 7));
        x += patch + 1;
    }
}

void drawAboutBackground(QPainter& painter)
{
    // Must agree with the size given for "about-background" in drawings(), which decides how large
    // the image is.
    const QRectF frame(0, 0, 460, 260);
    QPainterPath rounded;
    rounded.addRoundedRect(frame, cornerRadius, cornerRadius);
    // The clip stays on for the rest of the drawing, so the band is cut at the rounded corners
    // too, and the image remains transparent outside them.
    painter.setClipPath(rounded);
    painter.fillRect(frame, palette::paper);

    // A soft band of the accent colour behind the sheet, on the right.
    QLinearGradient band(QPointF(320, 0), QPointF(460, 260));
    band.setColorAt(0, QColor(0xEE, 0xF3, 0xFB));
    band.setColorAt(1, QColor(0xD6, 0xE3, 0xF6));
    QPainterPath wave;
    wave.moveTo(335, 0);
    // The curved left edge of the band runs from the top at x = 335 to the bottom at x = 320; the
    // straight lines then close it along the right side of the frame.
    wave.cubicTo(305, 90, 350, 170, 320, 260);
    wave.lineTo(460, 260);
    wave.lineTo(460, 0);
    wave.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(band);
    painter.drawPath(wave);

    drawMark(painter, QRectF(24, 26, 64, 64));
    painter.setPen(palette::text);
    painter.setFont(font(30, QFont::Bold));
    painter.drawText(QRectF(104, 22, 200, 38), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Folvane"));

    painter.setPen(QPen(palette::line, 1));
    painter.drawLine(QPointF(20, 130), QPointF(240, 130));

    // The sheet is laid out around the origin, from -54 to 54 and from -78 to 78, so that the
    // rotation turns it about its own centre, which the translation puts at (388, 130). Restoring
    // gives the caller its coordinates back.
    painter.save();
    painter.translate(388, 130);
    painter.rotate(-6);
    drawImposedSheet(painter, QRectF(-54, -78, 108, 156));
    painter.restore();
}

// A palette page of the shuffle editor: a sheet of paper, with its top right
// corner folded over in the colour given, or crossed out when it is none.
void drawPalettePage(QPainter& painter, const QColor& corner)
{
    // The half units put a pen of width 1 onto whole pixels at 1x, where whole coordinates would
    // blur the straight edges over two.
    const QRectF page(6.5, 4.5, 35, 55);
    const qreal fold = 10;
    QPainterPath outline;
    outline.moveTo(page.topLeft());
    // With a colour, the outline cuts the corner from (31.5, 4.5) to (41.5, 14.5). Without one,
    // both points fall on the top right corner and the outline is a plain rectangle.
    outline.lineTo(page.right() - (corner.isValid() ? fold : 0), page.top());
    outline.lineTo(page.right(), page.top() + (corner.isValid() ? fold : 0));
    outline.lineTo(page.bottomRight());
    outline.lineTo(page.bottomLeft());
    outline.closeSubpath();
    painter.setPen(QPen(palette::hint, 1));
    painter.setBrush(palette::paper);
    painter.drawPath(outline);
    // A default-constructed QColor is invalid, which is how "item-x" asks for the crossed-out
    // page. The cross uses the pen of the outline.
    if (!corner.isValid()) {
        painter.drawLine(page.topLeft(), page.bottomRight());
        painter.drawLine(page.topRight(), page.bottomLeft());
        return;
    }
    // The flap fills the triangle between the cut edge and the inner point (31.5, 14.5), so the
    // corner seems to be turned down onto the page.
    QPainterPath flap;
    flap.moveTo(page.right() - fold, page.top());
    flap.lineTo(page.right() - fold, page.top() + fold);
    flap.lineTo(page.right(), page.top() + fold);
    flap.closeSubpath();
    painter.setPen(QPen(corner, 1));
    painter.setBrush(corner);
    painter.drawPath(flap);
}

// The states of an unattended job, as the job lists show them.
enum class TaskState { Waiting, Processing, Done, Error };

// A job's state in a 24 px cell: a clock, a turning arrow, a tick or a cross,
// in the state's colour on an unselected row, white on the selection.
void drawTaskIcon(QPainter& painter, TaskState state, bool selected)
{
    // Indexed by the value of the state, so the order must follow the enumerators: Waiting,
    // Processing, Done, Error. A new state needs a colour at the same position as well as a case
    // below.
    const QColor colours[] = {palette::hint.darker(130), palette::accent, QColor(0x2E, 0x9E, 0x4F),
                              QColor(0xB0, 0x20, 0x20)};
    const QColor colour = selected ? palette::paper : colours[static_cast<int>(state)];
    const QRectF circle(4, 4, 16, 16);
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    switch (state) {
    case TaskState::Waiting:
        painter.drawEllipse(circle);
        painter.drawLine(QPointF(12, 12), QPointF(12, 7.5));
        painter.drawLine(QPointF(12, 12), QPointF(15, 13.5));
        break;
    case TaskState::Processing: {
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This
        // one starts at the top and sweeps 270 degrees by way of the left and the bottom, leaving
        // the upper right quarter open.
        painter.drawArc(circle, 90 * 16, 270 * 16);
        QPainterPath head;
        // The arrow head sits on the top end of the arc at (12, 4) and points right, into the open
        // quarter.
        head.moveTo(12, 1.5);
        head.lineTo(16, 4);
        head.lineTo(12, 6.5);
        head.closeSubpath();
        painter.setBrush(colour);
        painter.drawPath(head);
        break;
    }
    // The braces keep the local tick out of reach of the next label; C++ does not let a switch
    // jump past an initialised variable in the same scope.
    case TaskState::Done: {
        painter.setBrush(colour);
        painter.drawEllipse(circle);
        // The tick must stand out from its disc: on a selected row the disc is white and the tick
        // takes the accent colour, otherwise the tick is white on the colour of the state.
        painter.setPen(
            QPen(selected ? palette::accent : palette::paper, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF tick[] = {QPointF(8.5, 12.2), QPointF(11, 14.7), QPointF(15.8, 9.5)};
        painter.drawPolyline(tick, 3);
        break;
    }
    case TaskState::Error:
        painter.setBrush(colour);
        painter.drawEllipse(circle);
        painter.setPen(QPen(selected ? palette::accent : palette::paper, 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(9.2, 9.2), QPointF(14.8, 14.8));
        painter.drawLine(QPointF(14.8, 9.2), QPointF(9.2, 14.8));
        break;
    }
}

// The toolbar's icons: one drawing per icon, in the colour of its state.
using IconDrawing = std::function<void(QPainter&, const QColor&)>;

// One variant of an icon: the ending of its file name and the colour it is drawn in.
struct IconState
{
    // Not owned. The lists in toolbarDrawings() use string literals, and addIcon copies the text
    // into the name of the drawing.
    const char* suffix;
    QColor colour;
};

// Clears the brush as well as setting the pen, so the shapes that follow are outlines, whatever
// was filled before. The icons call it first and rely on no earlier state of the painter.
void strokeWith(QPainter& painter, const QColor& colour, qreal width = 1.5)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
}

// Sheets side by side, as the preview shows them in a row.
IconDrawing sheetsInRow(int count)
{
    // The count is captured by value, because the drawing runs after this function has returned.
    return [count](QPainter& painter, const QColor& colour) {
        strokeWith(painter, colour);
        const qreal width = count == 1 ? 12 : 8.5;
        // Centres the row in the 24-unit cell with gaps of 2. One sheet of 12 starts at 6; two of
        // 8.5 take 19 units and start at 2.5. Three would need 29.5 and overrun the cell.
        const qreal left = (24 - count * width - (count - 1) * 2) / 2;
        for (int i = 0; i < count; ++i)
            painter.drawRect(QRectF(left + i * (width + 2), 5, width, 14));
    };
}

// A magnifier with a sign in its glass.
IconDrawing magnifier(const std::function<void(QPainter&)>& sign)
{
    // Keeps its own copy of the sign, which is called each time the icon is drawn.
    return [sign](QPainter& painter, const QColor& colour) {
        strokeWith(painter, colour, 1.8);
        painter.drawEllipse(QPointF(10, 10), 6.5, 6.5);
        painter.drawLine(QPointF(15, 15), QPointF(20.5, 20.5));
        // Back to the thinner pen before the sign, which sets none of its own and so takes on the
        // colour of the state.
        strokeWith(painter, colour, 1.5);
        sign(painter);
    };
}

void drawMinusSign(QPainter& painter)
{
    // Centred on (10, 10), the middle of the glass in magnifier; the two have to move together.
    painter.drawLine(QPointF(7, 10), QPointF(13, 10));
}

void drawPlusSign(QPainter& painter)
{
    // The plus is the minus with an upright stroke through its centre, so the pair keeps the same
    // weight and place.
    drawMinusSign(painter);
    painter.drawLine(QPointF(10, 7), QPointF(10, 13));
}

// A page with arrows to its sides: fit the width, or the whole page.
IconDrawing fitting(bool wholePage)
{
    return [wholePage](QPainter& painter, const QColor& colour) {
        strokeWith(painter, colour);
        painter.drawRect(QRectF(4, 4, 16, 16));
        painter.drawLine(QPointF(7, 12), QPointF(17, 12));
        painter.drawPolyline(QPolygonF({QPointF(9, 10), QPointF(7, 12), QPointF(9, 14)}));
        painter.drawPolyline(QPolygonF({QPointF(15, 10), QPointF(17, 12), QPointF(15, 14)}));
        // The horizontal arrow is common to both icons; the whole page adds an upright one,
        // crossing it at the centre of the cell.
        if (wholePage) {
            painter.drawLine(QPointF(12, 7), QPointF(12, 17));
            painter.drawPolyline(QPolygonF({QPointF(10, 9), QPointF(12, 7), QPointF(14, 9)}));
            painter.drawPolyline(QPolygonF({QPointF(10, 15), QPointF(12, 17), QPointF(14, 15)}));
        }
    };
}

void drawActualSize(QPainter& painter, const QColor& colour)
{
    strokeWith(painter, colour);
    painter.drawRect(QRectF(4, 4, 16, 16));
    // A plain pen for the text, whose size of 8 units lets "1:1" sit within the 16-unit frame.
    painter.setPen(colour);
    painter.setFont(font(8, QFont::Bold));
    painter.drawText(QRectF(4, 4, 16, 16), Qt::AlignCenter, QStringLiteral("1:1"));
}

// The source document: a page with a folded corner.
void drawSourceTab(QPainter& painter, const QColor& colour)
{
    strokeWith(painter, colour);
    painter.drawPolygon(QPolygonF({QPointF(6, 3), QPointF(14, 3), QPointF(19, 8), QPointF(19, 21), QPointF(6, 21)}));
    // The flap of the corner. Its ends (14, 3) and (19, 8) are the points where the outline is
    // cut, so the two must change together.
    painter.drawPolyline(QPolygonF({QPointF(14, 3), QPointF(14, 8), QPointF(19, 8)}));
}

// The layout: a sheet of four cells.
void drawLayoutTab(QPainter& painter, const QColor& colour)
{
    strokeWith(painter, colour);
    painter.drawRect(QRectF(4, 5, 16, 14));
    painter.drawLine(QPointF(12, 5), QPointF(12, 19));
    painter.drawLine(QPointF(4, 12), QPointF(20, 12));
}

// The sheet: a sheet with its width and height.
void drawSheetTab(QPainter& painter, const QColor& colour)
{
    strokeWith(painter, colour);
    painter.drawRect(QRectF(7, 7, 13, 14));
    // The two lines stand 3.5 units off the sheet and are exactly as long as the sides they
    // measure, from 7 to 20 across and from 7 to 21 down.
    painter.drawLine(QPointF(7, 3.5), QPointF(20, 3.5));
    painter.drawLine(QPointF(3.5, 7), QPointF(3.5, 21));
}

// The marks: a crop mark pair and a register target.
void drawMarksTab(QPainter& painter, const QColor& colour)
{
    strokeWith(painter, colour);
    // The lines of the target cross its centre and reach 2 units beyond the circle. The crop marks
    // below meet at (7, 7), clear of it.
    painter.drawEllipse(QPointF(14, 14), 5, 5);
    painter.drawLine(QPointF(14, 7), QPointF(14, 21));
    painter.drawLine(QPointF(7, 14), QPointF(21, 14));
    painter.drawLine(QPointF(3, 7), QPointF(7, 7));
    painter.drawLine(QPointF(7, 3), QPointF(7, 7));
}

// Presets: a stack of sheets.
void drawPresets(QPainter& painter, const QColor& colour)
{
    strokeWith(painter, colour);
    painter.drawRect(QRectF(8, 4, 12, 13));
    // The sheet behind shows only its left and lower edges, since the one in front hides the rest.
    painter.drawPolyline(QPolygonF({QPointF(16, 20), QPointF(4, 20), QPointF(4, 8)}));
}

// A new preset: a plus sign.
void drawPresetsPlus(QPainter& painter, const QColor& colour)
{
    strokeWith(painter, colour, 2);
    painter.drawLine(QPointF(12, 5), QPointF(12, 19));
    painter.drawLine(QPointF(5, 12), QPointF(19, 12));
}

// Updating a preset: an arrow down into a tray.
void drawPresetsSave(QPainter& painter, const QColor& colour)
{
    strokeWith(painter, colour, 1.8);
    painter.drawLine(QPointF(12, 4), QPointF(12, 15));
    painter.drawPolyline(QPolygonF({QPointF(8, 11), QPointF(12, 15), QPointF(16, 11)}));
    // The tray is left open at the top, and the arrow's tip at y = 15 stays 5 units above its
    // floor.
    painter.drawPolyline(QPolygonF({QPointF(5, 14), QPointF(5, 20), QPointF(19, 20), QPointF(19, 14)}));
}

// Deleting a preset: a bin with its lid.
void drawPresetsDelete(QPainter& painter, const QColor& colour)
{
    strokeWith(painter, colour, 1.6);
    painter.drawLine(QPointF(5, 7), QPointF(19, 7));
    painter.drawPolyline(QPolygonF({QPointF(10, 7), QPointF(10, 4.5), QPointF(14, 4.5), QPointF(14, 7)}));
    // A polygon closes itself, giving a bin that narrows from 10 units at the lid to 8 at the
    // base.
    painter.drawPolygon(QPolygonF({QPointF(7, 7), QPointF(8, 20), QPointF(16, 20), QPointF(17, 7)}));
    painter.drawLine(QPointF(10.5, 10.5), QPointF(10.5, 16.5));
    painter.drawLine(QPointF(13.5, 10.5), QPointF(13.5, 16.5));
}

void drawTabTriangle(QPainter& painter)
{
    painter.setPen(QPen(palette::hint, 1));
    painter.setBrush(palette::paper);
    // The base lies on the lower edge of the 16 by 8 image, so half of its stroke is cut off,
    // while the two slopes keep theirs.
    painter.drawPolygon(QPolygonF({QPointF(0.5, 8), QPointF(8, 0.5), QPointF(15.5, 8)}));
}

// Adds one drawing per state, named after the icon and the state: "pages-1" with "on" becomes
// "pages-1-on".
void addIcon(std::vector<Drawing>& all, const QString& name, std::initializer_list<IconState> states,
             const IconDrawing& draw)
{
    for (const IconState& state : states) {
        // The colour is copied out so that the closure holds it by value; the list behind the
        // reference is gone by the time the drawing runs.
        const QColor colour = state.colour;
        all.push_back({(name + QLatin1Char('-') + QLatin1String(state.suffix)).toStdString(), QSizeF(24, 24),
                       [draw, colour](QPainter& painter) { draw(painter, colour); }});
    }
}

std::vector<Drawing> toolbarDrawings()
{
    // The suffixes become part of the file names, so renaming one renames the images of every icon
    // that uses the list. These lists live until the function returns, long enough for addIcon to
    // copy from them.
    const std::initializer_list<IconState> onOff{
        {"on", palette::accent}, {"hover", palette::accentLight}, {"off", palette::icon}};
    const std::initializer_list<IconState> pressable{
        {"normal", palette::icon}, {"hover", palette::accentLight}, {"pressed", palette::accentDark}};
    const std::initializer_list<IconState> tab{{"on", palette::accent}, {"off", palette::icon}};
    const std::initializer_list<IconState> button{{"normal", palette::icon},
                                                  {"hover", palette::accentLight},
                                                  {"pressed", palette::accentDark},
                                                  {"disabled", palette::hint}};
    std::vector<Drawing> all;
    addIcon(all, QStringLiteral("pages-1"), onOff, sheetsInRow(1));
    addIcon(all, QStringLiteral("pages-2"), onOff, sheetsInRow(2));
    addIcon(all, QStringLiteral("zoom-minus"), pressable, magnifier(drawMinusSign));
    addIcon(all, QStringLiteral("zoom-plus"), pressable, magnifier(drawPlusSign));
    addIcon(all, QStringLiteral("zoom-width"), pressable, fitting(false));
    addIcon(all, QStringLiteral("zoom-page"), pressable, fitting(true));
    addIcon(all, QStringLiteral("zoom-actual"), pressable, drawActualSize);
    addIcon(all, QStringLiteral("tab-source"), tab, drawSourceTab);
    addIcon(all, QStringLiteral("tab-layout"), tab, drawLayoutTab);
    addIcon(all, QStringLiteral("tab-sheet"), tab, drawSheetTab);
    addIcon(all, QStringLiteral("tab-marks"), tab, drawMarksTab);
    addIcon(all, QStringLiteral("presets"), pressable, drawPresets);
    addIcon(all, QStringLiteral("presets-plus"), button, drawPresetsPlus);
    addIcon(all, QStringLiteral("presets-save"), button, drawPresetsSave);
    addIcon(all, QStringLiteral("presets-delete"), button, drawPresetsDelete);
    // The triangle has no states, so it goes in directly, without a suffix and at its own size.
    all.push_back({"tab-triangle", QSizeF(16, 8), drawTabTriangle});
    return all;
}

// The tick of a finished message in the translation editor's grid; white on
// the selected row.
void drawOk(QPainter& painter, const QColor& colour)
{
    // Laid out for a cell of 16 units, not the 24 of the toolbar icons.
    QPainterPath tick;
    tick.moveTo(3.5, 8.5);
    tick.lineTo(6.5, 11.5);
    tick.lineTo(12.5, 4.5);
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
}

// A toolbar button's question mark in a ring, in the colour of its state.
void drawHelp(QPainter& painter, const QColor& colour, const QColor& fill)
{
    const QRectF ring(2.5, 2.5, 19, 19);
    painter.setPen(QPen(colour, 1.5));
    // A transparent fill lets the toolbar show through the ring; the pressed and active states
    // pass a solid one.
    painter.setBrush(fill);
    painter.drawEllipse(ring);
    painter.setPen(colour);
    painter.setFont(font(14, QFont::Bold));
    // The half unit downwards adjusts the sign against the ring, as the text is centred by its
    // font metrics and not by the visible glyph.
    painter.drawText(ring.translated(0, 0.5), Qt::AlignCenter, QStringLiteral("?"));
}

const std::vector<Drawing>& drawings()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. Nothing is painted here: fonts are first needed when writeImage runs a drawing,
    // by which time the application object exists.
    static const std::vector<Drawing> all = [] {
        std::vector<Drawing> list{
            {"about-background", QSizeF(460, 260), drawAboutBackground},
            {"item-x", QSizeF(48, 64), [](QPainter& painter) { drawPalettePage(painter, QColor()); }},
            {"item-normal", QSizeF(48, 64), [](QPainter& painter) { drawPalettePage(painter, palette::hint); }},
            {"item-used", QSizeF(48, 64), [](QPainter& painter) { drawPalettePage(painter, palette::accent); }},
            {"ok-selected", QSizeF(16, 16), [](QPainter& painter) { drawOk(painter, palette::paper); }},
            {"ok-unselected", QSizeF(16, 16), [](QPainter& painter) { drawOk(painter, palette::accent); }},
            {"help-normal", QSizeF(24, 24),
             [](QPainter& painter) { drawHelp(painter, QColor(0x4E, 0x55, 0x62), Qt::transparent); }},
            {"help-hover", QSizeF(24, 24),
             [](QPainter& painter) { drawHelp(painter, palette::accent, Qt::transparent); }},
            {"help-pressed", QSizeF(24, 24),
             [](QPainter& painter) { drawHelp(painter, palette::accentDark, QColor(0xDD, 0xE8, 0xF7)); }},
            {"help-active", QSizeF(24, 24),
             [](QPainter& painter) { drawHelp(painter, palette::paper, palette::accent); }},
            {"help-disabled", QSizeF(24, 24),
             [](QPainter& painter) { drawHelp(painter, palette::hint, Qt::transparent); }},
        };
        const std::pair<const char*, TaskState> states[] = {{"waiting", TaskState::Waiting},
                                                            {"processing", TaskState::Processing},
                                                            {"done", TaskState::Done},
                                                            {"error", TaskState::Error}};
        for (const auto& [name, state] : states) {
            for (bool selected : {true, false}) {
                // Names such as "task-done-s" for the selected row and "task-done-u" for the
                // others. The state is captured through a copy of its own because a structured
                // binding cannot be captured by name before C++20.
                list.push_back(
                    {std::string("task-") + name + (selected ? "-s" : "-u"), QSizeF(24, 24),
                     [state = state, selected](QPainter& painter) { drawTaskIcon(painter, state, selected); }});
            }
        }
        // The returned vector lives until the loop ends and nobody else holds it, so its entries
        // can be moved out.
        for (Drawing& icon : toolbarDrawings())
            list.push_back(std::move(icon));
        return list;
    }();
    return all;
}

// The mark with a sixteenth of the icon free on each side, as the theme's icons have.
std::vector<Drawing> applicationIcons()
{
    std::vector<Drawing> icons;
    // Each size is a drawing of its own, rendered at scale 1, in contrast to the interface images,
    // which are one size at three scales.
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        // As a floating-point number, so that the division below keeps its fraction: a size of 24
        // gives a margin of 1.5 and a mark of 21, where whole numbers would give a margin of 1.
        const qreal side = size;
        icons.push_back({"application-" + std::to_string(size), QSizeF(side, side), [side](QPainter& painter) {
                             drawMark(painter, QRectF(side / 16, side / 16, side * 14 / 16, side * 14 / 16));
                         }});
    }
    return icons;
}

// Renders one drawing at one scale and returns whether the PNG file could be saved. The folder
// must exist already; an older file of the same name is replaced.
bool writeImage(const Drawing& drawing, int scale, const QDir& folder)
{
    // The about picture of 460 by 260 becomes 920 by 520 pixels at 2x. The alpha channel is needed
    // for the parts that a drawing leaves uncovered.
    QImage image((drawing.size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this the uncovered parts would show
    // leftovers of memory.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // From here on the drawing works in its 1x units, and lines, curves and text are rendered
    // afresh at the larger size instead of being enlarged as pixels.
    painter.scale(scale, scale);
    drawing.draw(painter);
    // Painting has to be finished before the image is saved.
    painter.end();
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return image.save(folder.filePath(QString::fromStdString(drawing.name) + suffix + QStringLiteral(".png")), "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    // The count is tested first, so argv[1] is read only when it is there.
    const bool applicationIcon = argc == 3 && std::string(argv[1]) == "--application-icon";
    if (argc != 2 && !applicationIcon) {
        std::fprintf(stderr, "usage: make_interface_images [--application-icon] <output folder>\n");
        return 2;
    }
    // Text is drawn with the system's fonts, which needs an application
    // object; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // The folder is the last argument in both forms of the call.
    const char* const folderArgument = argv[argc - 1];
    const QDir folder(QString::fromLocal8Bit(folderArgument));
    // Also succeeds when the folder is there already, so the program can be run again over its
    // earlier output.
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make the folder %s\n", folderArgument);
        return 1;
    }
    // The icons have a size per file, so they are written at scale 1 only and the interface images
    // are left out of this run.
    if (applicationIcon) {
        for (const Drawing& icon : applicationIcons()) {
            if (!writeImage(icon, 1, folder)) {
                std::fprintf(stderr, "cannot write %s\n", icon.name.c_str());
                return 1;
            }
        }
        return 0;
    }
    // The first failure ends the run with 1, so that a build step can stop on it; images written
    // before it stay in the folder.
    for (const Drawing& drawing : drawings()) {
        for (int scale : {1, 2, 3}) {
            if (!writeImage(drawing, scale, folder)) {
                std::fprintf(stderr, "cannot write %s at %dx\n", drawing.name.c_str(), scale);
                return 1;
            }
        }
    }
    return 0;
}
