#include "tests/tools/EnginePages.h"

#include "PDF/Objects/IPDFBitmap.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFDrawingContext.h"
#include "PDF/Objects/IPDFLibrary.h"
#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/PageBoxes.h"
#include "PDF/Objects/Services.h"

#include <QDir>
#include <QJsonDocument>
#include <QProcess>

#include <cstdlib>

namespace test::fixtures {

QString EngineFiles::write(OFileParams params)
{
    params.name = QDir::temp().filePath(QString::fromStdString(params.name)).toStdString();
    writeTestPDF(pdf::Services::library(), params);
    return QString::fromStdString(params.name);
}

pdf::IPDFDocumentPtr load(const QString& path)
{
    return pdf::Services::library()->loadDocument(path.toStdString());
}

QImage rendered(const pdf::IPDFPagePtr& page, double scale)
{
    const pdf::RectTemplate<double> box = pdf::rotatedPageBox(*page, pdf::ePageBoxType::CropBox);
    const pdf::SizeTemplate<int> size{int(box.width() * scale + 0.5), int(box.height() * scale + 0.5)};
    return pdf::Services::renderPage(page, size, pdf::ePageBoxType::CropBox)->getImage();
}

QImage renderedOnGlass(const pdf::IPDFPagePtr& page)
{
    const pdf::RectTemplate<double> media = page->getBox(pdf::ePageBoxType::MediaBox);
    const pdf::IPDFDrawingContextPtr context =
        pdf::Services::library()->createDrawingContext({int(media.width()), int(media.height())}, true);
    context->clear({0, 0, 0, 0});
    context->drawPage(page, pdf::Transform2D::translation(-media.x0, -media.y0));
    return context->getBitmap()->getImage().convertToFormat(QImage::Format_ARGB32);
}

QJsonObject qpdfJson(const QString& path, const QStringList& keys)
{
    QStringList arguments{QStringLiteral("--json=2")};
    for (const QString& key : keys)
        arguments << QStringLiteral("--json-key=") + key;
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), arguments << path);
    qpdf.waitForFinished(30000);
    return QJsonDocument::fromJson(qpdf.readAllStandardOutput()).object();
}

std::string fillName(const QColor& color)
{
    const int r = color.red();
    const int g = color.green();
    const int b = color.blue();
    const auto near = [](int x, int y) { return std::abs(x - y) < 8; };
    if (color.alpha() == 0)
        return "unfilled";
    if (r > 250 && g > 250 && b > 250)
        return "white";
    if (r > 200 && near(r, g) && near(g, b))
        return "light gray";
    if (r < 80 && g < 80 && b < 80)
        return "dark";
    if (r < 100 && g > 150 && b > 200)
        return "cyan";
    if (r > 200 && g < 100 && b > 100)
        return "magenta";
    if (r > 200 && g > 200 && b < 100)
        return "yellow";
    if (r > 200 && g < 80 && b < 80)
        return "red";
    if (r < 80 && g > 150 && b < 80)
        return "green";
    if (r < 80 && g < 80 && b > 150)
        return "blue";
    return "other " + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
}

} // namespace test::fixtures
