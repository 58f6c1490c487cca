/*
 * Turns the sheets of an imposition into nested maps and lists whose leaves are all texts.
 * snapshotMap calls sheetMap for each sheet, which calls one map function per kind of record, and
 * these use the text functions for numbers, points, rectangles and rotations. Rounding takes place
 * in numberText alone, so it decides how far two jobs may differ and still give the same text.
 * Keys and text forms are part of the snapshot: changing one changes the result for each job that
 * has it.
 */
#include "tools/SnapshotMap.h"

#include <QVariantList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace test {

namespace {

QString flagText(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

QString utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// Chosen by the enum's numeric value, so renumbering pdf::eFont would change the texts. A value
// outside 0 to 2 throws rather than putting a wrong name in the snapshot.
QString fontText(pdf::eFont font)
{
    switch (static_cast<unsigned>(font)) {
    case 0:
        return QStringLiteral("Courier");
    case 1:
        return QStringLiteral("Helvetica");
    case 2:
        return QStringLiteral("Times");
    }
    throw std::runtime_error("Invalid font");
}

QString alignText(pdf::eTextAlign align)
{
    switch (static_cast<unsigned>(align)) {
    case 0:
        return QStringLiteral("Left");
    case 1:
        return QStringLiteral("Center");
    case 2:
        return QStringLiteral("Right");
    }
    throw std::runtime_error("Invalid text align");
}

// The tolerance is relative for large values and absolute below 1, where scale stays 1: around 595
// it is about 1.3e-13, enough for rounding noise only.
bool nearlyEqual(double a, double b)
{
    const double scale = std::max({1.0, std::abs(a), std::abs(b)});
    return std::abs(a - b) <= std::numeric_limits<double>::epsilon() * scale;
}

// Needs both a width and a height: {0, 0, 595, 0} has no extent. The order of the corners doesn't
// matter.
bool hasExtent(const pdf::RectTemplate<double>& box)
{
    return !nearlyEqual(box.x0, box.x1) && !nearlyEqual(box.y0, box.y1);
}

QVariantMap pageMap(const pdf::imposition::sPlacedPage& page)
{
    QVariantMap map;
    // A blank cell's -1 is written the way an unsigned index reads it.
    map["nPage"] = QString::number(static_cast<quint64>(static_cast<std::uint64_t>(page.nPage)));
    // For nPage = -1 the text above is "18446744073709551615".
    map["rcTrimTarget"] = rectText(page.rcTrimTarget);
    map["rcBleedTarget"] = rectText(page.rcBleedTarget);
    map["rectSource"] = rectText(page.rectSource);
    map["angle"] = rotationText(page.angle);
    return map;
}

QVariantMap lineMap(const pdf::LineParameters& line)
{
    QVariantMap map;
    map["pt1"] = pointText(line.pt1);
    map["pt2"] = pointText(line.pt2);
    map["width"] = numberText(line.width);
    map["color"] = utf8(line.color);
    return map;
}

QVariantMap rectMap(const pdf::RectParameters& rect)
{
    QVariantMap map;
    map["rect"] = rectText(rect.rect);
    map["strokeColor"] = utf8(rect.strokeColor);
    map["strokeWidth"] = numberText(rect.strokeWidth);
    map["fillColor"] = utf8(rect.fillColor);
    return map;
}

QVariantMap textMap(const pdf::TextParameters& text)
{
    QVariantMap map;
    map["text"] = utf8(text.text);
    map["font"] = fontText(text.font);
    map["fontSize"] = numberText(text.fontSize);
    map["rectTarget"] = rectText(text.rectTarget);
    map["angle"] = rotationText(text.angle);
    map["align"] = alignText(text.align);
    map["color"] = utf8(text.color);
    return map;
}

QVariantMap imageMap(const pdf::ImageParameters& image)
{
    QVariantMap map;
    map["strImageName"] = utf8(image.strImageName);
    map["rectTarget"] = rectText(image.rectTarget);
    map["angle"] = rotationText(image.angle);
    map["tile"] = flagText(image.tile);
    map["beforePages"] = flagText(image.beforePages);
    return map;
}

// Keeps the order of the records, so the same records in another order give a different list.
template <typename Record, typename ToMap>
QVariantList listOf(const std::vector<Record>& records, ToMap toMap)
{
    QVariantList list;
    for (const auto& record : records)
        list.append(toMap(record));
    return list;
}

QVariantMap sheetMap(const pdf::imposition::Sheet& sheet)
{
    QVariantMap map;
    map["size"] = sizeText(sheet.size);
    map["flipped"] = flagText(sheet.flipped);
    const bool trimBox = hasExtent(sheet.trimBox);
    map["hasTrimBox"] = flagText(trimBox);
    // Without an extent the key is left out altogether, and hasTrimBox = "false" tells so. The
    // lists below are present even when empty.
    if (trimBox)
        map["trimBox"] = rectText(sheet.trimBox);
    map["pages"] = listOf(sheet.pages, pageMap);
    map["lines"] = listOf(sheet.lines, lineMap);
    map["rects"] = listOf(sheet.rects, rectMap);
    map["texts"] = listOf(sheet.texts, textMap);
    map["images"] = listOf(sheet.images, imageMap);
    return map;
}

} // namespace

QString numberText(double value)
{
    if (std::abs(value) < 0.001)
        value = 0; // also turns -0.0004 into "0", never "-0"
    // Three decimals are always printed, so a finite number has a point and the loop stops there
    // at the latest: 12.5 goes "12.500" to "12.5", and 100 goes "100.000" to "100." to "100",
    // keeping its own zeros.
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString sizeText(const pdf::SizeTemplate<double>& size)
{
    return QStringLiteral("size { %1, %2 }").arg(numberText(size.width), numberText(size.height));
}

QString pointText(const pdf::PointTemplate<double>& point)
{
    return QStringLiteral("point { %1, %2 }").arg(numberText(point.x), numberText(point.y));
}

// The box {0, 0, 595, 842} becomes "rect { 0, 842, 595, 0 }".
QString rectText(const pdf::RectTemplate<double>& rect)
{
    return QStringLiteral("rect { %1, %2, %3, %4 }")
        .arg(numberText(rect.x0), numberText(rect.y1), numberText(rect.x1), numberText(rect.y0));
}

// Angles are not normalised: 90 gives "Rotation90", while 360 and -90 throw.
QString rotationText(int angle)
{
    switch (angle) {
    case 0:
    case 90:
    case 180:
    case 270:
        return QStringLiteral("Rotation%1").arg(angle);
    }
    throw std::runtime_error("Invalid rotation");
}

// Each pointer in the list must be non-null, as it is dereferenced here.
QVariantMap snapshotMap(const SheetList& sheets)
{
    QVariantList list;
    for (const auto& sheet : sheets)
        list.append(sheetMap(*sheet));
    QVariantMap root;
    root["sheets"] = list;
    return root;
}

} // namespace test
