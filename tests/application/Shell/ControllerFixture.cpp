/*
 * Brings the application controller to the state the shell tests start from and gives them their
 * input files. SetUp names the program, starts the recording of events and plugs in the lower
 * layers, the Acrobat engine and the model's types; a test then parses its options and starts the
 * engine, or lets startEngine do both. The controller, the options and the presets manager are
 * single shared objects, so the helpers hold no state of their own.
 */
#include "tests/application/Shell/ControllerFixture.h"

#include "tests/PDF/Acrobat/ReportedEvents.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/application/Presets/PresetFiles.h"

#include "PDF/Acrobat/AcrobatEngine.h"
#include "app/model/FVDocument.h"
#include "application/Shell/AppController.h"
#include "application/Shell/LowerLayers.h"
#include "application/Shell/PresetsManager.h"
#include "application/Shell/StartupOptions.h"

#include <QCoreApplication>
#include <QFile>

namespace shell_test {

void ControllerTest::SetUp()
{
    // The names come first because Qt builds the standard data folders from them, so a path asked
    // for earlier would be a different one.
    QCoreApplication::setOrganizationName("Quillmoor");
    QCoreApplication::setApplicationName("Folvane");
    acrobat::test::ReportedEvents::instance();
    registerLowerLayers();
    acrobat::registerAcrobatEngine();
    presets_test::registerModelTypes();
}

void ControllerTest::parse(const QStringList& options) const
{
    StartupOptions::instance().parse(QStringList{"Folvane"} + options);
}

void ControllerTest::startEngine(const QStringList& options) const
{
    // The options must be known before the engine starts, as they decide which engine is chosen
    // and whether a preset is loaded.
    parse(options);
    AppController::instance().initializePDFEngine();
}

app::model::DocumentModel& ControllerTest::model() const
{
    return *app::model::getDocumentModel(AppController::document().get());
}

QString ControllerTest::presetsFolder() const
{
    return PresetsManager::instance().rootFolder();
}

std::vector<std::string> ControllerTest::events() const
{
    return acrobat::test::eventTexts();
}

QString writeSourcePdf(const char* name, int pages)
{
    // One identical entry for each page: three pages give three entries in the page tree.
    const std::vector<std::string> pageEntries(pages, "/MediaBox [0 0 100 150]");
    return QString::fromStdString(
        mupdf::test::writeTempFile(name, mupdf::test::buildPdf(mupdf::test::pageTree(pageEntries))));
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened and one that is empty give the same result, so compare with
    // bytes that are not empty where the difference matters.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace shell_test
