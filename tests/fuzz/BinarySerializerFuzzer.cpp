// The data-stream form of a document map, with the program's own value types known.
#include "tests/fuzz/FuzzSetup.h"

#include "app/model/FVDocument.h"
#include "app/model/TypeRegistration.h"
#include "toolbox/error/exception.h"
#include "toolbox/qt/model/serializer/Binary.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    folvane::fuzz::startQt(argc, argv);
    app::model::registerMetaTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const app::model::FVDocument document;
    QByteArray bytes = folvane::fuzz::bytesOf(data, size);
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    try {
        toolbox::qt::model::serializer::Binary(document.versionHandler()).deserialize(&device);
    } catch (const toolbox::error::exception&) {
        // Refused, as the reader says it refuses what is no stored map.
    }
    return 0;
}
