#pragma once

#include "PDF/Acrobat/Transport.h"
#include "PDF/Objects/IPDFLibrary.h"

#include <QTemporaryDir>

#include <memory>
#include <mutex>

namespace acrobat {

// The engine named "acrobat": it does no PDF work itself, its documents, pages,
// drawing contexts and output streams are proxies of objects kept by the
// plug-in inside the host editor, reached through the pipe of the given name.
class Library : public pdf::IPDFLibrary
{
public:
    explicit Library(std::string pipeName, Transport::TurnPause pause = Transport::pauseOneTurn);

    std::string getName() const override;
    // Connects and starts the pings; throws when already initialised or when
    // the connection cannot be made.
    void initialize() override;
    // Drops the engine's hold on the transport; the link closes once the last
    // proxy has gone too.
    void finalize() override;
    // The create and load operations need an initialised engine.
    pdf::IPDFOStreamPtr createOStream(const std::string& title) const override;
    pdf::IPDFDrawingContextPtr createDrawingContext(const pdf::SizeTemplate<int>& size,
                                                    bool transparent) const override;
    // A local bitmap; nothing is sent.
    pdf::IPDFBitmapPtr createBitmap(const QImage& image) const override;
    pdf::IPDFDocumentPtr createDocument() const override;
    // "RemoteSourceDocument" is the document active in the host editor; any
    // other text is a path the host opens.
    pdf::IPDFDocumentPtr loadDocument(const std::string& path) const override;
    // The host opens files only: the bytes go to a file of this engine's private
    // folder first (the built-in placeholders arrive this way); the document is
    // named `name`, not by that file.
    pdf::IPDFDocumentPtr loadDocument(const QByteArray& data, const std::string& name) const override;
    // The bytes read through the descriptor go as the form above sends them.
    pdf::IPDFDocumentPtr loadDocument(int descriptor, const std::string& name) const override;

private:
    const TransportPtr& connected() const;

    std::string m_pipeName;
    Transport::TurnPause m_pause;
    TransportPtr m_transport;
    mutable std::mutex m_filesMutex;
    mutable std::unique_ptr<QTemporaryDir> m_files; // made on first use, removed with the engine
    mutable int m_fileCount = 0;
};

} // namespace acrobat
