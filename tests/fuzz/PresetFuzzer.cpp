// A preset file as the program reads one: XML, the upgrade chain to the
// current format, the document's new root.
#include "tests/fuzz/FuzzSetup.h"

#include "app/model/FVDocument.h"
#include "app/model/TypeRegistration.h"
#include "application/Presets/DocumentXml.h"

#include <exception>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    folvane::fuzz::startQt(argc, argv);
    app::model::registerMetaTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes = folvane::fuzz::bytesOf(data, size);
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    app::model::FVDocument document;
    try {
        deserializeDocumentXml(document, &device);
    } catch (const std::exception&) {
        // A preset that cannot be read is refused with its reason.
    }
    return 0;
}
