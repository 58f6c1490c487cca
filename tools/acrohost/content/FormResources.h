#pragma once

#include "PDF/MuPDF/Handle.h"
#include "plugin/sdk/CosTypes.h"

#include <map>
#include <set>
#include <string>
#include <utility>

namespace acrohost {

class HostDocument;

// The resources of a content being written: those it was read with, and the
// objects its new elements name, each under a name of its own.
class FormResources
{
public:
    // base: the resources the content was read with, or the null object;
    // they must belong to document.
    FormResources(HostDocument& document, CosObj base);

    // The name value goes by in category ("ColorSpace", ...): the same name
    // each time for one value, a new one (prefix and a number) not taken in
    // the base resources for another. value must belong to the document.
    std::string nameFor(const char* category, const char* prefix, CosObj value);

    // The base resources when no name was added, else new direct resources
    // holding the base entries and the added ones; an empty dictionary when
    // there are neither.
    CosObj result();

private:
    pdf_obj* categoryDictionary(const char* category);

    HostDocument& m_document;
    CosObj m_base;
    mupdf::ObjHandle m_added;
    std::set<std::string> m_copiedCategories;
    std::map<std::pair<std::string, ASUns64>, std::string> m_names;
};

} // namespace acrohost
