#include "tools/BitmapsContent.h"

#include "PDF/Objects/IPDFLibrary.h"
#include "PDF/Objects/IPDFOStream.h"
#include "tools/PageContents.h"
#include "tools/TestFile.h"

#include <QDir>
#include <QImage>

#include <utility>

namespace content::bitmaps {

namespace {

constexpr int kCells = 4;

// The image fills the cell's width or height, its aspect kept, centred; odd
// cells get it upside down.
pdf::Transform2D placement(const QImage& image, const pdf::RectTemplate<double>& cell, int number)
{
    const double cellWidth = cell.width();
    const double cellHeight = cell.height();
    double width = cellWidth;
    double height = cellWidth / image.width() * image.height();
    if (height > cellHeight) {
        width = cellHeight / image.height() * image.width();
        height = cellHeight;
    }

    pdf::Transform2D matrix;
    if (number % 2 == 1)
        matrix.rotate(180, 1, 1);
    matrix.scale(width, height);
    matrix.e += cell.x0 + (cellWidth - width) / 2;
    matrix.f += cell.y0 + (cellHeight - height) / 2;
    return matrix;
}

} // namespace

content::content(pdf::IPDFLibraryPtr engine, QString folder)
    : m_engine(std::move(engine))
    , m_folder(std::move(folder))
{
}

void content::operator()(std::shared_ptr<pdf::IPDFOStream> stream, int /*index*/, const test::OFileParams& params) const
{
    const QStringList names = QDir(m_folder).entryList({"*.jpg", "*.JPG", "*.jpeg", "*.JPEG"}, QDir::Files);
    if (names.isEmpty())
        return;

    const std::vector<pdf::RectTemplate<double>> cells = test::gridCells(params.pageBox, 2, 2);
    int placed = 0;
    for (const QString& name : names) {
        if (placed == kCells)
            break;
        const QImage image(m_folder + QDir::separator() + name);
        // A file that does not decode has no size to place by; it takes no cell.
        if (image.isNull())
            continue;
        const pdf::Transform2D matrix = placement(image, cells[std::size_t(placed)], placed);
        stream->addBitmap({m_engine->createBitmap(image), matrix});
        ++placed;
    }
}

} // namespace content::bitmaps
