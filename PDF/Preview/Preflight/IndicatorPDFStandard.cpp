/*
 * Warns when a source document declares a strict standard. update() collects file names and
 * standards from the file manager's documents, reading each one under its own lock, and only after
 * the loop passes the map to warningDetails(), which builds one line per file and a closing note
 * about the output.
 */
#include "PDF/Preview/Preflight/IndicatorPDFStandard.h"

#include "PDF/Objects/DocumentLock.h"
#include "PDF/Objects/FileManager.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/Services.h"
#include "PDF/Preview/Preflight/PreflightEnums.h"
#include "basics/Translate.h"

namespace pdf::preflight {

IndicatorPDFStandard::IndicatorPDFStandard()
    : Indicator(translate("Preflight", "PDF inputs with strict format"),
                translate("Preflight", "Indicates whether source PDFs are of strict standards as PDF/X, PDF/A etc."),
                QString(), {QStringLiteral("pdf::SourceManager::SourcePDFsChanged")})
{
}

QString IndicatorPDFStandard::okText() const
{
    return translate("Preflight", "No source PDF with strict format found");
}

QString IndicatorPDFStandard::warningDetails(const std::map<std::string, std::string>& standards)
{
    QString details = translate("Preflight", "Following PDF(s) are declared as strict standard:") + QLatin1Char('\n');
    for (const auto& [fileName, standard] : standards) {
        // The two-argument arg() fills both markers in one pass, so a file name that itself
        // contains "%2" is left as it is.
        const QString line = translate("Preflight", "- %1 is %2")
                                 .arg(QString::fromStdString(fileName), QString::fromStdString(standard));
        details += QLatin1Char(' ') + line + QLatin1Char('\n');
    }
    return details + translate("Preflight", "Output file will be saved as generic PDF.");
}

bool IndicatorPDFStandard::update()
{
    // By file name, in byte order; one line per name.
    std::map<std::string, std::string> standards;
    for (const IPDFDocumentPtr& document : Services::fileManager()->sourceDocuments()) {
        // Made anew in each round and given up at its end, so this loop never holds two documents
        // at a time.
        const DocumentLockPtr lock = DocumentLock::acquire(document->getMutex(), "IndicatorPDFStandard::update()");
        std::string standard = document->pdfStandard();
        // A document with no declared standard adds no entry, which is what makes the empty map
        // below mean OK.
        if (!standard.empty())
            standards[document->getFilename()] = std::move(standard);
    }
    if (standards.empty()) {
        setStatus(OK, QString());
        return true;
    }
    setStatus(Warning, warningDetails(standards));
    return true;
}

} // namespace pdf::preflight
