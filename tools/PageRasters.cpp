#include "tools/PageRasters.h"

#include "PDF/Objects/IPDFBitmap.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFLibrary.h"
#include "PDF/Objects/IPDFOStream.h"
#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/Services.h"
#include "application/Basics/SafeFileWriter.h"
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

int fileNumberWidth(std::int64_t lastPage)
{
    return std::max(2, int(QString::number(lastPage).size()));
}

// The shown crop box at `dpi`, without a size limit.
pdf::SizeTemplate<int> fullRasterSize(pdf::Services& services, const pdf::IPDFPageConstPtr& page, double dpi)
{
    return services.rasterSize(page, 1, INT_MAX, dpi);
}

// Written whole or not at all: a failed write keeps an earlier file of the name.
void savePng(const QImage& image, const QString& file)
{
    aux::SafeFileWriter out(file);
    const bool opened = out.open();
    if (!opened || !image.save(&out, "PNG") || !out.commit()) {
        const std::string reason = opened ? ": " + out.errorString().toStdString() : std::string();
        const std::string message = "Failed to save output PNG file to '" + file.toStdString() + "'" + reason;
        throw toolbox::error::exception(message.c_str(), true);
    }
}

std::string nativeAbsolutePath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdString();
}

} // namespace

void rasterizePages(pdf::Services& services, const QString& source, const QString& prefix, int dpi, int from, int count)
{
    const pdf::IPDFDocumentPtr document = services.library()->loadDocument(source.toStdString());
    if (!document)
        throw toolbox::error::exception(("Failed to load document " + source.toStdString()).c_str(), true);

    const auto pageCount = std::int64_t(document->getPageCount());
    const std::int64_t first = from >= 2 ? from : 1;
    const std::int64_t start = first - 1;
    const std::int64_t last = std::min(count >= 0 ? start + count : pageCount, pageCount);
    toolbox::logger::debug() << "Preparing to rasterize pages from " << start << " to " << last
                             << " with document pageCount = " << pageCount;
    if (first > last)
        return;

    const int width = fileNumberWidth(last);
    for (std::int64_t number = first; number <= last; ++number) {
        const pdf::IPDFPagePtr page = document->getPage(std::uint64_t(number - 1));
        const pdf::IPDFBitmapPtr bitmap =
            services.renderPage(page, fullRasterSize(services, page, dpi), pdf::ePageBoxType::CropBox);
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
    stream->finalizeAndReturnDocument();
}

} // namespace test
