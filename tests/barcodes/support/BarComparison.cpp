/*
 * Brings the bars on a rendered page and the bars of a zint layout into one form, lists in module
 * units with a common origin, so that they can be compared. barsOnPage scans the pixels column by
 * column, zintBars runs zint's encoder and reads its vector rectangles, and relaidBars spaces such
 * a list anew for height-modulated symbols. sameBars scans the page itself and holds the result
 * against the list it is given, bar by bar.
 */
#include "tests/barcodes/support/BarComparison.h"

#include "barcodes/Mutex.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace BarcodesTest {

namespace {

// Grey values 0 to 127 count as dark, so a partly covered edge pixel belongs to a bar only when it
// is darker than mid-grey.
constexpr int kDarkBelow = 128;

// The dark rows of a pixel column: first and one past the last, or none.
struct Run
{
    int top = -1;
    int bottom = -1;
    bool operator==(const Run& other) const { return top == other.top && bottom == other.bottom; }
};

Run darkRunOf(const QImage& image, int x)
{
    Run run;
    for (int y = 0; y < image.height(); ++y) {
        if (image.constScanLine(y)[x] >= kDarkBelow)
            continue;
        // Only the first dark row sets the top, while each dark row moves the bottom, so gaps are
        // not seen: dark rows 3 and 8 give the run 3 to 9.
        if (run.top < 0)
            run.top = y;
        run.bottom = y + 1;
    }
    return run;
}

// Moves the bars so that the first starts at x 0 and the highest at top 0.
std::vector<Bar> fromOrigin(std::vector<Bar> bars)
{
    // front() and the dereferenced min_element below need at least one bar.
    if (bars.empty())
        return bars;
    std::sort(bars.begin(), bars.end(), [](const Bar& a, const Bar& b) { return a.x < b.x; });
    const double left = bars.front().x;
    const double top =
        std::min_element(bars.begin(), bars.end(), [](const Bar& a, const Bar& b) { return a.top < b.top; })->top;
    for (Bar& bar : bars) {
        bar.x -= left;
        bar.top -= top;
        bar.bottom -= top;
    }
    return bars;
}

std::string text(const std::vector<Bar>& bars)
{
    std::string lines;
    char line[96];
    for (const Bar& bar : bars) {
        std::snprintf(line, sizeof line, "x %.2f width %.2f top %.2f bottom %.2f\n", bar.x, bar.width, bar.top,
                      bar.bottom);
        lines += line;
    }
    return lines;
}

bool near(const Bar& a, const Bar& b, double tolerance)
{
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.width - b.width) <= tolerance &&
           std::abs(a.top - b.top) <= tolerance && std::abs(a.bottom - b.bottom) <= tolerance;
}

// A zint symbol must be released by zint's own function; as a deleter it runs on each way out of
// zintBars.
struct SymbolDeleter
{
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

} // namespace

std::vector<Bar> barsOnPage(const RenderedSymbol& symbol)
{
    const double module = symbol.pixelsPerModule;
    std::vector<Bar> bars;
    Run previous;
    for (int x = 0; x < symbol.image.width(); ++x) {
        const Run run = darkRunOf(symbol.image, x);
        // An unchanged run widens the last bar by one pixel: at 4 pixels per module, 8 equal
        // columns make 2 modules. A blank column resets `previous`, so equal bars with a space
        // between them stay apart. back() is valid here because a dark `previous` means a bar was
        // already pushed.
        if (run.top >= 0 && run == previous)
            bars.back().width += 1 / module;
        else if (run.top >= 0)
            bars.push_back({x / module, 1 / module, run.top / module, run.bottom / module});
        previous = run;
    }
    return fromOrigin(bars);
}

std::vector<Bar> zintBars(const std::function<void(zint_symbol&)>& setUp, const std::string& text)
{
    // Declared before the symbol, so the lock is released only after the symbol is deleted.
    BarcodesLib::GlobalLockGuard lock;
    const std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    symbol->show_hrt = 0;
    setUp(*symbol);
    zint_seg segment{reinterpret_cast<unsigned char*>(const_cast<char*>(text.data())), static_cast<int>(text.size()),
                     0};
    const int encoded = ZBarcode_Encode_Segs(symbol.get(), &segment, 1);
    // Codes below ZINT_ERROR are warnings, with which zint still yields a symbol. An encoding
    // error skips the rendering and is passed on, so one check covers both steps.
    const int rendered = encoded < ZINT_ERROR ? ZBarcode_Buffer_Vector(symbol.get(), 0) : encoded;
    if (rendered >= ZINT_ERROR) {
        ADD_FAILURE() << "zint cannot lay out \"" << text << "\": " << symbol->errtxt;
        return {};
    }

    // zint's vector units per module.
    const double unit = symbol->vector->width / symbol->width;
    std::vector<Bar> bars;
    for (const zint_vector_rect* rect = symbol->vector->rectangles; rect; rect = rect->next)
        bars.push_back({rect->x / unit, rect->width / unit, rect->y / unit, (rect->y + rect->height) / unit});
    return fromOrigin(bars);
}

std::vector<Bar> relaidBars(const std::vector<Bar>& zintBars, double barWidth, double gap,
                            const std::vector<double>& rowHeights)
{
    constexpr double tolerance = 1e-6;
    // zint may draw a bar as one rectangle per row: one bar per x.
    std::vector<Bar> bars;
    for (const Bar& rect : zintBars) {
        // Looking at the last bar is enough because the input is sorted by x. Rectangles at x 4
        // from 0 to 2 and from 2 to 5 become one bar from 0 to 5.
        if (!bars.empty() && std::abs(bars.back().x - rect.x) < tolerance) {
            bars.back().top = std::min(bars.back().top, rect.top);
            bars.back().bottom = std::max(bars.back().bottom, rect.bottom);
        } else {
            bars.push_back(rect);
        }
    }

    // The row boundaries are the edges the bars have.
    std::vector<double> edges;
    for (const Bar& bar : bars) {
        edges.push_back(bar.top);
        edges.push_back(bar.bottom);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end(), [&](double a, double b) { return b - a < tolerance; }),
                edges.end());
    // n rows have n + 1 boundaries. If no bar starts or ends at one of them, the edges cannot be
    // matched to rows by index, so the check stops here.
    if (edges.size() != rowHeights.size() + 1) {
        ADD_FAILURE() << "zint's bars have " << edges.size() << " row edges, not " << rowHeights.size() + 1;
        return {};
    }
    // Running sums of the heights: 2, 1, 2 give the edges 0, 2, 3, 5, index for index with
    // `edges`.
    std::vector<double> relaidEdges{0};
    for (double height : rowHeights)
        relaidEdges.push_back(relaidEdges.back() + height);
    const auto relaid = [&](double edge) {
        // The search finds a match because each bar's edge is in `edges` or was dropped for lying
        // within the tolerance of one that stayed.
        const auto at =
            std::find_if(edges.begin(), edges.end(), [&](double e) { return std::abs(e - edge) < tolerance; });
        return relaidEdges[at - edges.begin()];
    };

    std::vector<Bar> result;
    // zint's own x and width are dropped: with barWidth 1 and gap 1.5, bar 2 starts at 5.
    for (std::size_t i = 0; i < bars.size(); ++i)
        result.push_back({i * (barWidth + gap), barWidth, relaid(bars[i].top), relaid(bars[i].bottom)});
    return result;
}

::testing::AssertionResult sameBars(const RenderedSymbol& symbol, const std::vector<Bar>& expected)
{
    const std::vector<Bar> found = barsOnPage(symbol);
    // One pixel in module units, 0.25 at 4 pixels per module, plus a little for rounding.
    const double tolerance = 1.0 / symbol.pixelsPerModule + 1e-9;
    // An empty expectation fails, so a layout that zint refused cannot match a blank page. The
    // sizes are compared before std::equal, which would otherwise read past the end of `expected`.
    const bool same = !expected.empty() && found.size() == expected.size() &&
                      std::equal(found.begin(), found.end(), expected.begin(),
                                 [&](const Bar& a, const Bar& b) { return near(a, b, tolerance); });
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "bars on the page:\n" << text(found) << "zint's bars:\n" << text(expected);
}

} // namespace BarcodesTest
