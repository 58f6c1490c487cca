#pragma once

#include "PDF/MuPDF/ObjectCopier.h"

#include <map>
#include <memory>
#include <string>

namespace mupdf {

// What an output stream knows about one source document whose pages it places.
struct InputDocument
{
    // The document's file, as the engine names it.
    std::string fileName;
    // Source object number -> output object number, for every object copied
    // and for each placed page (-> its Form XObject).
    std::map<int, int> objectMap;
    // Form XObject numbers of pages written directly into the page tree, which
    // have no object number to be mapped by.
    std::map<pdf_obj*, int> directPages;
    // Source number of an optional-content group -> true when the source's
    // default configuration lists it under /ON, false under /OFF.
    std::map<int, bool> optionalContentStates;
    std::unique_ptr<ObjectCopier> copier;
};

// The /ON and /OFF groups of the source's default optional-content
// configuration; a group in both counts as off.
std::map<int, bool> readOptionalContentStates(pdf_document* source);

// Lists the copied groups of every source in the output's /OCProperties
// (/OCGs, and /ON, /OFF, /Order of /D), creating those entries in any case.
// Sources in map order, groups by ascending source number.
void mergeOptionalContent(pdf_document* output, const std::map<std::string, InputDocument>& inputs);

} // namespace mupdf
