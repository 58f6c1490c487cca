#pragma once

#include "PDF/MuPDF/Handle.h"
#include "plugin/sdk/PDETypes.h"
#include "plugin/sdk/PDTypes.h"

#include <map>
#include <string>

namespace acrohost {

// An acquired page: its document (held open while the page is) and the page
// object as the page tree holds it.
struct HostPage
{
    PDDoc document;
    mupdf::ObjHandle object;
    // The handle of the page's dictionary, asked for with every edit.
    CosObj cosObj{0};
    int references = 1;
};

// The content of a page while plug-ins hold it: one content for all of them.
// An edited content (PDPageSetPDEContent) stays with its page until the
// document closes (see EditedContents.h).
struct AcquiredPageContent
{
    PDEContent content;
    int acquisitions = 1;
    bool edited = false;
    // The page's content stream as the host last wrote it; 0 before.
    int writtenStream = 0;
};

// A callback a plug-in made for the host to call.
struct HostCallback
{
    ASExtension extension;
    void* proc;
};

// A cabinet: named values handed to host operations.
struct HostCabinet
{
    std::map<std::string, bool> booleans;
};

} // namespace acrohost
