#include "PDF/Acrobat/Library.h"

#include "PDF/Acrobat/Document.h"
#include "PDF/Acrobat/DrawingContext.h"
#include "PDF/Acrobat/OStream.h"
#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/PDFBitmapQt.h"
#include "basics/SafeFileWriter.h"
#include "basics/WholeFile.h"

#include <QFileInfo>

#include <stdexcept>

namespace acrobat {

namespace {

// The host answers a file it cannot open with an error, which ends the link:
// a local file is opened with the in-process engine first, so one that cannot
// be read, is no PDF or is damaged is refused here and the caller can go on,
// as it does with that engine. A path the host alone knows is left to the host.
void refuseUnopenableFile(const std::string& path)
{
    if (!QFileInfo::exists(QString::fromStdString(path)))
        return;
    mupdf::Library local;
    local.initialize();
    local.loadDocument(path);
}

} // namespace

Library::Library(std::string pipeName, Transport::TurnPause pause)
    : m_pipeName(std::move(pipeName))
    , m_pause(std::move(pause))
{
}

std::string Library::getName() const
{
    return "acrobat";
}

void Library::initialize()
{
    if (m_transport)
        throw std::runtime_error("Library must not be initialized twice");
    m_transport = TransportPtr(new Transport(m_pipeName, m_pause));
    m_transport->start(QThread::InheritPriority);
}

void Library::finalize()
{
    m_transport.reset();
}

const TransportPtr& Library::connected() const
{
    if (!m_transport)
        throw std::runtime_error("Acrobat PDF Library is not initialized");
    return m_transport;
}

pdf::IPDFOStreamPtr Library::createOStream(const std::string& title) const
{
    return std::make_shared<OStream>(connected(), title);
}

pdf::IPDFDrawingContextPtr Library::createDrawingContext(const pdf::SizeTemplate<int>& size, bool transparent) const
{
    return std::make_shared<DrawingContext>(connected(), size, transparent);
}

pdf::IPDFBitmapPtr Library::createBitmap(const QImage& image) const
{
    return std::make_shared<pdf::PDFBitmapQt>(image);
}

pdf::IPDFDocumentPtr Library::createDocument() const
{
    return std::make_shared<Document>(connected(), fvpipe::CreateNewDocument, std::string());
}

pdf::IPDFDocumentPtr Library::loadDocument(const std::string& path) const
{
    const fvpipe::eDocumentCommand command =
        path == kActiveDocumentName ? fvpipe::GetActiveDocument : fvpipe::LoadDocument;
    if (command == fvpipe::LoadDocument)
        refuseUnopenableFile(path);
    return std::make_shared<Document>(connected(), command, path);
}

pdf::IPDFDocumentPtr Library::loadDocument(int descriptor, const std::string& name) const
{
    connected();
    return loadDocument(aux::readWholeFile(descriptor, QString::fromStdString(name)), name);
}

pdf::IPDFDocumentPtr Library::loadDocument(const QByteArray& data, const std::string& name) const
{
    connected();
    QString path;
    {
        const std::lock_guard<std::mutex> lock(m_filesMutex);
        if (!m_files)
            m_files = std::make_unique<QTemporaryDir>();
        if (!m_files->isValid())
            throw std::runtime_error("Can't make a folder for the documents of '" + name +
                                     "': " + m_files->errorString().toStdString());
        // Numbered, so a name never decides where the file goes.
        path = m_files->filePath(QStringLiteral("document-%1.pdf").arg(++m_fileCount));
    }
    aux::SafeFileWriter file(path);
    if (!file.open() || file.write(data) != data.size() || !file.commit())
        throw std::runtime_error("Can't write the document '" + name +
                                 "' for Acrobat: " + file.errorString().toStdString());
    // Named as the caller named it, as from the path form: the placeholders are
    // found again by their names.
    return std::make_shared<Document>(connected(), fvpipe::LoadDocument, path.toStdString(), name);
}

} // namespace acrobat
