#pragma once

#include "PDF/Objects/EnginePointers.h"

#include <QString>

#include <memory>

namespace test {
struct OFileParams;
}

namespace content::bitmaps {

// Page content that places the first four JPEG files of a folder that decode,
// one in each quarter of the page, the second and fourth upside down. Every
// page gets the same images; a folder without any leaves the page blank.
class content
{
public:
    content(pdf::IPDFLibraryPtr engine, QString folder);

    void operator()(std::shared_ptr<pdf::IPDFOStream> stream, int index, const test::OFileParams& params) const;

private:
    pdf::IPDFLibraryPtr m_engine;
    QString m_folder;
};

} // namespace content::bitmaps
