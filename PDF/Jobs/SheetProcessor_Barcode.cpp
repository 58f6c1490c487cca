#include "PDF/Jobs/SheetProcessor_Barcode.h"

#include "PDF/Imposition/Marks/MarkPlacement.h"
#include "PDF/Imposition/Marks/SheetProcessor_AddText.h"
#include "PDF/Objects/ColorUtility.h"
#include "PDF/Types/Transform2D.h"
#include "barcodes/GeneratorsFactory.h"
#include "barcodes/Properties/BarHeight.h"
#include "barcodes/Properties/Generator2D.h"
#include "barcodes/Properties/HumanReadableText.h"
#include "barcodes/Properties/MainText.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace pdf::imposition {

namespace {

using app::model::BarcodeParameters;

// A rounded 25.4 / 72: the symbol sizes the mark asks for are defined with it.
constexpr double kMillimetresPerPoint = 0.352777778;

double millimetresToPoints(double millimetres)
{
    return millimetres * 72 / 25.4;
}

// Keeps the filled rectangles in points, in the library's frame: origin at the
// symbol's top-left corner, y downwards. The symbol has no text line to draw.
class Canvas final : public BarcodesLib::ICanvas
{
public:
    void drawText(const std::string&, const BarcodesLib::Point&, const BarcodesLib::TextFont&, double, int,
                  int) override
    {
    }

    void fillRect(int, double x, double y, double width, double height, double) override
    {
        const double left = millimetresToPoints(x);
        const double top = millimetresToPoints(y);
        rects.emplace_back(left, top, left + millimetresToPoints(width), top + millimetresToPoints(height));
    }

    std::vector<RectTemplate<double>> rects;
};

// Texts are never shown, so they take no room.
class TextMeasurement final : public BarcodesLib::ITextMeasurement
{
public:
    BarcodesLib::TextMetrics fitTextToWidth(const std::string&, const std::string&, const std::string&, int,
                                            double) const override
    {
        return kNoRoom;
    }

    BarcodesLib::TextMetrics measureText(const std::string&, const std::string&, const std::string&, int,
                                         double) const override
    {
        return kNoRoom;
    }

private:
    static constexpr BarcodesLib::TextMetrics kNoRoom{0, 0, 0, 1.0};
};

const char* kindId(BarcodeParameters::eType type)
{
    switch (type) {
    case BarcodeParameters::QRCode:
        return "qr-code";
    case BarcodeParameters::DataMatrix:
        return "datamatrix";
    case BarcodeParameters::Code39:
        break;
    }
    return "code-39";
}

// The library draws downwards from the symbol's top edge while the sheet's y runs
// upwards: the drawing is turned the other way up within its own height, so that 2-D
// symbols are not printed mirrored.
std::vector<RectTemplate<double>> upright(std::vector<RectTemplate<double>> drawn)
{
    double bottom = 0;
    for (const RectTemplate<double>& rect : drawn)
        bottom = std::max(bottom, rect.y1);
    for (RectTemplate<double>& rect : drawn)
        rect = {rect.x0, bottom - rect.y1, rect.x1, bottom - rect.y0};
    return drawn;
}

// The symbol's rectangles as the library draws it at (0, 0), in points, y upwards from
// its bottom edge; none when the text cannot be encoded. Code 39 bars are drawn
// `height` / `divisor` high.
std::vector<RectTemplate<double>> drawSymbol(BarcodeParameters::eType type, const std::string& text, double height,
                                             double divisor)
{
    const std::shared_ptr<BarcodesLib::IGenerator> generator = BarcodesLib::GeneratorsFactory().create(kindId(type));
    auto& mainText = dynamic_cast<BarcodesLib::IMainText&>(*generator);
    mainText.setMainText(text);
    // Code 39 draws an empty stand-in symbol when nothing of the text is left to
    // encode; a sheet gets no barcode rather than one that reads as nothing.
    if (mainText.fixedMainText().empty())
        return {};
    if (auto* humanReadable = dynamic_cast<BarcodesLib::IHumanReadableText*>(generator.get()))
        humanReadable->setShowHumanReadableText(false);
    if (auto* bars = dynamic_cast<BarcodesLib::IBarHeight*>(generator.get())) {
        bars->setAutoBarHeight(false);
        bars->setBarHeight(height / divisor * kMillimetresPerPoint);
    }
    if (auto* symbol2D = dynamic_cast<BarcodesLib::IGenerator2D*>(generator.get()))
        symbol2D->setSymbolWidth(height * kMillimetresPerPoint);

    Canvas canvas;
    const TextMeasurement measurement;
    generator->draw(&canvas, &measurement, {0, 0});
    return upright(std::move(canvas.rects));
}

// Left and CenterVertical run upward with their height to the left of the origin,
// Right runs downward with its height to the right.
Transform2D turn(eSheetSide location)
{
    switch (location) {
    case eSheetSide::Left:
    case eSheetSide::CenterVertical:
        return {0, 1, -1, 0, 0, 0};
    case eSheetSide::Right:
        return {0, -1, 1, 0, 0, 0};
    case eSheetSide::Top:
    case eSheetSide::Bottom:
    case eSheetSide::CenterHorizontal:
        break;
    }
    return {};
}

// Onto the side: just outside the area against the content, just inside it against the sheet.
PointTemplate<double> sideMove(eSheetSide location, const RectTemplate<double>& area, double height,
                               bool relativeToContent)
{
    const double inward = relativeToContent ? 0 : height;
    switch (location) {
    case eSheetSide::Left:
        return {area.x0 + inward, 0};
    case eSheetSide::Top:
        return {0, area.y1 - inward};
    case eSheetSide::Right:
        return {area.x1 - inward, 0};
    case eSheetSide::Bottom:
        return {0, relativeToContent ? area.y0 - height : area.y0};
    case eSheetSide::CenterVertical:
        return {area.center().x + height / 2, 0};
    case eSheetSide::CenterHorizontal:
        return {0, area.center().y - height / 2};
    }
    return {};
}

// Along the side; Right is read from the top down.
PointTemplate<double> alignmentMove(eSheetSide location, eSheetSideAlign alignment, const RectTemplate<double>& area,
                                    double length)
{
    const auto pick = [alignment](double nearEnd, double centre, double farEnd) {
        switch (alignment) {
        case eSheetSideAlign::Near:
            return nearEnd;
        case eSheetSideAlign::Center:
            return centre;
        case eSheetSideAlign::Far:
            return farEnd;
        }
        return 0.0;
    };
    const PointTemplate<double> middle = area.center();
    switch (location) {
    case eSheetSide::Top:
    case eSheetSide::Bottom:
    case eSheetSide::CenterHorizontal:
        return {pick(area.x0, middle.x - length / 2, area.x1 - length), 0};
    case eSheetSide::Left:
    case eSheetSide::CenterVertical:
        return {0, pick(area.y0, middle.y - length / 2, area.y1 - length)};
    case eSheetSide::Right:
        return {0, pick(area.y1, middle.y + length / 2, area.y0 + length)};
    }
    return {};
}

PointTemplate<double> offsetMove(eSheetSide location, bool relativeToContent, double dx, double dy)
{
    switch (location) {
    case eSheetSide::Left:
        return {relativeToContent ? -dx : dx, dy};
    case eSheetSide::Top:
        return {dx, relativeToContent ? dy : -dy};
    case eSheetSide::Right:
        return relativeToContent ? PointTemplate<double>{dx, dy} : PointTemplate<double>{-dx, -dy};
    case eSheetSide::Bottom:
        return {dx, relativeToContent ? -dy : dy};
    case eSheetSide::CenterVertical:
    case eSheetSide::CenterHorizontal:
        break;
    }
    return {dx, dy};
}

} // namespace

SheetProcessor_Barcode::SheetProcessor_Barcode(BarcodeParameters::eType type, ITextFormatterPtr formatter,
                                               bool relativeToContent, eSheetSide location, eSheetSideAlign alignment,
                                               double offsetHorizontal, double offsetVertical, double scale,
                                               double height, eColor color)
    : m_location(location)
    , m_alignment(alignment)
    , m_type(type)
    , m_offsetHorizontal(offsetHorizontal)
    , m_offsetVertical(offsetVertical)
    , m_scale(scale)
    , m_height(height)
    , m_color(color)
    , m_formatter(std::move(formatter))
    , m_relativeToContent(relativeToContent)
{
}

void SheetProcessor_Barcode::Process(Sheet& sheet, const sImpositionStatus& status,
                                     const SheetImpositionParameters& parameters) const
{
    // Code 39 is drawn with shorter bars and magnified as a whole; the 2-D kinds are
    // drawn at their size.
    const double divisor =
        m_type == BarcodeParameters::QRCode || m_type == BarcodeParameters::DataMatrix ? 1.0 : m_scale;
    SheetProcessor_AddText::FormatText(m_formatter, sheet, status.sheetIndex, status.sheetsCount, {}, parameters);
    const std::vector<RectTemplate<double>> symbol = drawSymbol(m_type, m_formatter->text(), m_height, divisor);
    if (symbol.empty())
        return;

    const RectTemplate<double> area = m_relativeToContent ? marks::contentRect(sheet) : marks::sheetRect(sheet);
    if (area.isEmpty())
        return;
    const double length = (symbol.back().x1 - symbol.front().x0) * divisor;
    const PointTemplate<double> side = sideMove(m_location, area, m_height, m_relativeToContent);
    const PointTemplate<double> along = alignmentMove(m_location, m_alignment, area, length);
    const PointTemplate<double> offset =
        offsetMove(m_location, m_relativeToContent, m_offsetHorizontal, m_offsetVertical);
    const Transform2D placement = Transform2D::scaling(divisor, divisor) * turn(m_location) *
                                  Transform2D::translation(side.x + along.x + offset.x, side.y + along.y + offset.y);

    const std::string fill = ColorUtility::standardColorToString(m_color);
    for (const RectTemplate<double>& drawn : symbol) {
        RectParameters record;
        record.rect = placement.mapBounds(drawn);
        record.strokeColor = ColorUtility::Constants::kColorNull;
        record.strokeWidth = 0;
        record.fillColor = fill;
        sheet.rects.push_back(std::move(record));
    }
}

} // namespace pdf::imposition
