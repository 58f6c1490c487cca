/*
 * Turns the pages of a PDF into pixels, either as one PNG file per page or as a new PDF made of
 * page rasters. Both ways load the source through the library of the services, size each page from
 * its crop box at the requested resolution and render it at that size. The PNG way checks its
 * options before rendering and saves page by page, while the PDF way collects its pages in one
 * stream that is finalized at the end.
 */
#include "tools/PageRasters.h"

#include "PDF/Objects/DocumentPath.h"
#include "PDF/Objects/IPDFBitmap.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFLibrary.h"
#include "PDF/Objects/IPDFOStream.h"
#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/Services.h"
#include "basics/SafeFileWriter.h"
#include "toolbox/error/exception.h"
#include "toolbox/logger/log.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace test {

namespace {

// Taken from the last page rendered, not the document's page count: a last page of 7 gives 2
// digits ("07"), one of 120 gives 3 ("007"), so the names of one run sort in page order.
int fileNumberWidth(std::int64_t lastPage)
{
    return std::max(2, int(QString::number(lastPage).size()));
}

// The shown crop box at `dpi`, without a size limit.
pdf::SizeTemplate<int> fullRasterSize(pdf::Services& services, const pdf::IPDFPageConstPtr& page, double dpi)
{
    return services.rasterSize(page, 1, INT_MAX, dpi);
}

// Whether a 24-bit image of the size can be made: Qt refuses one past its size
// limit or when the memory for it cannot be had.
bool imageCanBeMade(const pdf::SizeTemplate<int>& size)
{
    return !QImage(size.width, size.height, QImage::Format_RGB888).isNull();
}

// Ends the run: the message is the one line the user sees.
[[noreturn]] void fail(const QString& message)
{
    throw toolbox::error::exception(message.toStdString().c_str(), true);
}

// Written whole or not at all: a failed write keeps an earlier file of the name.
void savePng(const QImage& image, const QString& file)
{
    aux::SafeFileWriter out(file);
    // The order matters: commit is reached only when the whole image has been encoded, so a failed
    // save never replaces the target.
    if (!out.open() || !image.save(&out, "PNG") || !out.commit()) {
        const QString reason = out.errorString().isEmpty() ? QString() : ": " + out.errorString();
        fail("Failed to save output PNG file to '" + file + "'" + reason);
    }
}

std::string nativeAbsolutePath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdString();
}

} // namespace

void rasterizePages(pdf::Services& services, const QString& source, const QString& prefix, int dpi, int from, int count)
{
    if (dpi <= 0)
        fail(QStringLiteral("--dpi=%1: the resolution must be above 0").arg(dpi));
    const pdf::IPDFDocumentPtr document = services.library()->loadDocument(pdf::enginePath(source));
    if (!document)
        throw toolbox::error::exception(("Failed to load document " + source.toStdString()).c_str(), true);

    // 64-bit arithmetic keeps start + count from overflowing an int when count is near INT_MAX.
    const auto pageCount = std::int64_t(document->getPageCount());
    const std::int64_t first = from >= 2 ? from : 1;
    // A document without pages ends here too, as first is at least 1.
    if (first > pageCount)
        fail(QStringLiteral("--from=%1 is past the last page (%2)").arg(first).arg(pageCount));
    const std::int64_t start = first - 1;
    // With 5 pages, from = 4 and count = 10, start is 3 and last is min(13, 5) = 5, so pages 4 and
    // 5 are rendered. A negative count takes the rest of the document.
    const std::int64_t last = std::min(count >= 0 ? start + count : pageCount, pageCount);
    toolbox::logger::debug() << "Preparing to rasterize pages from " << start << " to " << last
                             << " with document pageCount = " << pageCount;
    // Happens when count is 0: last equals start, one below first, and no file is written.
    if (first > last)
        return;

    const int width = fileNumberWidth(last);
    for (std::int64_t number = first; number <= last; ++number) {
        const pdf::IPDFPagePtr page = document->getPage(std::uint64_t(number - 1));
        const pdf::SizeTemplate<int> size = fullRasterSize(services, page, dpi);
        // QImage is also null for a zero or negative dimension, so that case is kept out of here;
        // it would be reported as a resolution that is too large.
        if (size.width > 0 && size.height > 0 && !imageCanBeMade(size)) {
            fail(QStringLiteral("--dpi=%1 is too large: page %2 would be %3 × %4 pixels")
                     .arg(dpi)
                     .arg(number)
                     .arg(size.width)
                     .arg(size.height));
        }
        const pdf::IPDFBitmapPtr bitmap = services.renderPage(page, size, pdf::ePageBoxType::CropBox);
        const QImage image = bitmap->getImage().convertToFormat(QImage::Format_RGB888);
        // One pass, so a "%" in the prefix stays as it is.
        const QString file =
            QStringLiteral("%1-%2.png").arg(prefix, QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0')));
        savePng(image, file);
        toolbox::logger::debug() << "- saving rasterized page #" << number << " to file '" << file << "' ok";
    }
}

void generateRasterizedPDF(pdf::Services& services, const QString& source, const QString& output, double dpi)
{
    const pdf::IPDFLibraryPtr engine = services.library();
    const pdf::IPDFDocumentPtr document = engine->loadDocument(nativeAbsolutePath(source));
    const pdf::IPDFOStreamPtr stream = engine->createOStream(nativeAbsolutePath(output));
    for (std::uint64_t index = 0; index < document->getPageCount(); ++index) {
        const pdf::IPDFPagePtr page = document->getPage(index);
        const pdf::SizeTemplate<int> size = fullRasterSize(services, page, dpi);
        services.writeRasterPage(stream, page, services.renderPage(page, size, pdf::ePageBoxType::CropBox));
    }
    // Reached only after each page has been rendered and added; an exception in the loop skips it,
    // leaving the output unfinished.
    stream->finalizeAndReturnDocument();
}

} // namespace test
