/*
 * Starts the service registry on a real MuPDF library for a test, shuts it down afterwards, and
 * gives tests one helper to read bundled resources and one to write files.
 */
#include "tests/PDF/Objects/MuPDFServices.h"

#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/ResourceFolders.h"
#include "PDF/Objects/Services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace pdf::test {

void MuPDFServices::SetUp()
{
    ServiceHooks& hooks = ServiceHooks::instance();
    hooks.runMode = runMode;
    hooks.engines["mupdf"] = [](const std::string&) { return std::make_shared<mupdf::Library>(); };
    Services::instance().init(Services::inProcessEngine, "");
}

void MuPDFServices::TearDown()
{
    Services::instance().finalize();
}

QByteArray builtInFile(const QString& resourcePath)
{
    // Registered here so that a caller can ask for a mark without any setup.
    registerBuiltInMarks();
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing built-in file " + resourcePath.toStdString());
    return file.readAll();
}

QString writeFile(const QString& path, const QByteArray& bytes)
{
    // QFile does not make missing folders, so opening the file would fail without this.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A partial write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
    return path;
}

} // namespace pdf::test
