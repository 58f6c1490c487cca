/*
 * Prepares a preflight job on the service registry and writes the small PDFs that tests open.
 * SetUp brings the registry to the point where the dashboard and its checks can be used; the free
 * functions supply page entries and files.
 */
#include "tests/PDF/Preview/PreflightJob.h"

#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "PDF/Objects/SourceManager.h"
#include "PDF/Preview/PreviewServices.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"

namespace pdf::test {

void PreflightJob::SetUp()
{
    // Goes first, because a dashboard depends on the mode in force when it is built and takes a
    // thread for its loop in the interface.
    ServiceHooks::instance().runMode = runMode;
    registerPreviewServices();
    JobOnMuPDF::SetUp();
}

preflight::Dashboard& PreflightJob::dashboard() const
{
    return *Services::dashboard();
}

preflight::Indicator& PreflightJob::check(int place) const
{
    // The place must lie inside the list and hold an Indicator, as the result of the cast is
    // dereferenced.
    return *qobject_cast<preflight::Indicator*>(dashboard().indicators().at(place));
}

void PreflightJob::openPages(const std::vector<std::string>& pageEntries)
{
    // A new file each time: the engine may still read the one open before.
    const std::string name = "pages" + std::to_string(++m_opened) + ".pdf";
    const QByteArray bytes = mupdf::test::buildPdf(mupdf::test::pageTree(pageEntries));
    Services::sourceManager()->openSource(QString::fromStdString(mupdf::test::writeTempFile(name.c_str(), bytes)));
}

std::string plainPage()
{
    return "/MediaBox [0 0 100 150]";
}

std::string annotatedPage()
{
    return plainPage() + " /Annots [<< /Subtype /Text /Rect [0 0 5 5] >>]";
}

QString writePdf(const char* name, const std::string& pdfxVersion)
{
    std::vector<std::string> objects = mupdf::test::pageTree({plainPage()});
    std::string trailer;
    if (!pdfxVersion.empty()) {
        objects.push_back("<< /GTS_PDFXVersion (" + pdfxVersion + ") >>");
        // Objects are numbered from 1, so after the push the size is the new dictionary's own
        // number: behind three page tree objects it is 4 0 R.
        trailer = "/Info " + std::to_string(objects.size()) + " 0 R";
    }
    return QString::fromStdString(mupdf::test::writeTempFile(name, mupdf::test::buildPdf(objects, trailer)));
}

} // namespace pdf::test
