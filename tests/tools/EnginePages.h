#pragma once

#include "tools/TestFile.h"

#include "tests/PDF/Objects/MuPDFServices.h"

#include <QColor>
#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <string>

namespace test::fixtures {

// The registry on the MuPDF engine, with files written into the test's temporary folder.
class EngineFiles : public pdf::test::MuPDFServices
{
protected:
    // Writes the file under its name in the temporary folder; returns its path.
    static QString write(OFileParams params);
};

// Pages are valid while their document is held.
pdf::IPDFDocumentPtr load(const QString& path);
// The page's crop box as shown, `scale` pixels a point, on white.
QImage rendered(const pdf::IPDFPagePtr& page, double scale);
// The page at 72 dpi on a transparent surface: what nothing paints stays transparent.
QImage renderedOnGlass(const pdf::IPDFPagePtr& page);

// qpdf's JSON form of the file with the given keys ("pages", "qpdf").
QJsonObject qpdfJson(const QString& path, const QStringList& keys);

// "unfilled", "white", "light gray", "dark", "cyan", "magenta", "yellow",
// "red", "green", "blue", or "other r,g,b".
std::string fillName(const QColor& color);

} // namespace test::fixtures
