// The export of the imposed PDF: its proposed target and the long operation.
#include "UserInterface/QMLController.h"

#include "PDF/Objects/DocumentPath.h"
#include "PDF/Objects/FileManager.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/Info.h"
#include "PDF/Objects/Services.h"
#include "UserInterface/ReportFrom.h"
#include "application/Shell/AppController.h"
#include "application/Shell/StartupOptions.h"
#include "basics/OutputPath.h"
#include "basics/RecentFiles.h"
#include "basics/StandardFolders.h"
#include "toolbox/error/event.h"
#include "toolbox/qt/ui/OperationManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace declarative {

namespace {

using toolbox::qt::ui::LongOperation;
using toolbox::qt::ui::OperationResult;
using toolbox::qt::ui::OperationResultPtr;

// Writing over a source that is open would destroy the pages being copied.
void refuseOpenSource(const QString& target)
{
    // Empty for a file that does not exist yet, so a new target passes. Links and ".." are
    // resolved, so another spelling of the source's path is still recognised.
    const QString canonicalTarget = QFileInfo(target).canonicalFilePath();
    const std::shared_ptr<pdf::FileManager> files = pdf::Services::fileManager();
    if (canonicalTarget.isEmpty() || !files)
        return;
    for (const pdf::IPDFDocumentPtr& source : files->sourceDocuments()) {
        if (QFileInfo(pdf::pathOf(*source)).canonicalFilePath() == canonicalTarget)
            throw std::runtime_error(
                QCoreApplication::translate("Main Window", "'%1' is the open source document and cannot be replaced.")
                    .arg(target)
                    .toStdString());
    }
}

void reportWarning(const QString& message, const char* description)
{
    // Reported under the name of generate(), which prepares the operation; the text for the user
    // travels in the operation's result.
    reportFrom(
        "auto declarative::QMLController::generate(QString)::(anonymous class)::operator()(LongOperation *) const",
        message, description, toolbox::error::event::warning);
}

// Runs on a pool thread as the body of the export operation. A cancelled
// export is no success, and the popup says so without an error: nothing was
// written.
OperationResultPtr exportJob(const QString& pathOrName, LongOperation* operation)
{
    try {
        // Must come before the export begins to write; a refusal ends in the handler below as a
        // failed operation.
        refuseOpenSource(pathOrName);
        // False stands for a cancelled export: code 1 with empty texts, which sets it apart from
        // the failures below, whose texts are filled.
        if (!AppController::instance().exportImposedPDF(pathOrName, operation))
            return std::make_shared<OperationResult>(1, QString(), QString());
        // Only a file found under the given text is remembered, so a bare name that leads to no
        // file does not become the next proposal.
        if (QFileInfo::exists(pathOrName))
            aux::rememberLastUsedPath(pathOrName);
        return std::make_shared<OperationResult>();
    } catch (const std::exception& failure) {
        auto result = std::make_shared<OperationResult>(
            1, QCoreApplication::translate("Main Window", "PDF generation failed"), QString::fromUtf8(failure.what()));
        reportWarning(result->description(), failure.what());
        return result;
    } catch (...) {
        // Catches what is not derived from std::exception, which would otherwise leave the
        // operation's body on the pool thread.
        reportWarning(QCoreApplication::translate("Main Window", "Unknown fatal error"), "An uncaught exception");
        return std::make_shared<OperationResult>(1, QCoreApplication::translate("Main Window", "PDF generation failed"),
                                                 QStringLiteral("Unknown fatal error"));
    }
}

} // namespace

QString QMLController::makeOutputPathOrName() const
{
    const pdf::Info info;
    const QString source = info.hasDocument() ? info.documentFilename() : QString();
    const QString sourceName = QFileInfo(source).fileName();
    // Outside standalone mode the proposal is built from the source's file name alone, without its
    // folder.
    if (!StartupOptions::instance().isStandalone())
        return aux::makeOutputPath(sourceName);

    const QString imposedFolder = Settings::instance().imposedFolderPath();
    // The folder is created when missing; if that fails, the choice falls through to the last used
    // path. With folder /out and source /in/a.pdf the proposal is built from /out/a.pdf.
    if (!imposedFolder.isEmpty() && QDir().mkpath(imposedFolder))
        return aux::makeOutputPath(QStringLiteral("%1/%2").arg(imposedFolder, sourceName));

    // Nothing opened or written yet in this run: no name to build on.
    const QString lastUsed = aux::lastUsedPath();
    if (lastUsed.isEmpty())
        return desktopLocation();
    // The last used path is proposed as it is, except when it is the open source itself:
    // refuseOpenSource() would reject that target, so a new path is made from it.
    return source == lastUsed ? aux::makeOutputPath(lastUsed) : lastUsed;
}

LongOperation* QMLController::generate(const QString& pathOrName)
{
    // The path is captured by value because the job runs on a pool thread, possibly after this
    // call has returned.
    return AppController::instance().getOperationManager()->prepareOperation(
        [pathOrName](LongOperation* operation) { return exportJob(pathOrName, operation); },
        QCoreApplication::translate("Main Window", "Exporting PDF"), false);
}

void QMLController::generateTestPackage(const QString& directory)
{
    try {
        // Called directly, not through the operation manager; an exception is reported here and
        // goes no further.
        AppController::instance().generateTestPackage(directory);
    } catch (const std::exception& failure) {
        reportFrom("void declarative::QMLController::generateTestPackage(const QString &)",
                   QCoreApplication::translate("Main Window", "Error making the test package in '%1'").arg(directory),
                   failure.what(), toolbox::error::event::show | toolbox::error::event::terminating);
    }
}

} // namespace declarative
