#pragma once

#include "PDF/MuPDF/Handle.h"
#include "PDF/MuPDF/NestingDepth.h"

#include <map>
#include <vector>

namespace mupdf {

// Copies objects of one source document into the output document, each once:
// the map from source to output object numbers is shared by every copy from
// that source. Links to pages and page-tree nodes are not followed; an
// array holding such a link is dropped as a whole, a dictionary drops the
// entry. "Parent", "Prev" and "First" are not followed either: they are
// pointed at the copy of their target once everything is copied
// (resolveDeferredLinks), or removed when their target was never copied.
// Links and values nested deeper than any real file nests them are not
// carried over. An object the source's table has but that cannot be read (its
// file was cut or rewritten since it was opened) is not carried over either,
// and is noted.
class ObjectCopier
{
public:
    ObjectCopier(pdf_document* target, pdf_document* source, std::map<int, int>& objectMap);

    // The output number of the link's target, copying it when needed; 0 when
    // the link is not to be carried over.
    int transferReference(pdf_obj* link);
    // A copy of a direct value made of output objects; empty when it cannot be
    // carried over.
    ObjHandle copyValue(pdf_obj* value);
    // Fills a reserved output number with a copy of a (resolved) source object.
    bool copyInto(int number, pdf_obj* sourceLink);

    void resolveDeferredLinks();

    // Whether the value can be read: false, and noted, for a link to an
    // object that the source's table has but that cannot be read.
    bool readable(pdf_obj* value);
    // Notes what else could not be read of the source, a stream's data.
    void noteUnreadable() { m_sawUnreadable = true; }
    // Whether any of the source's objects, or streams, could not be read so far.
    bool sawUnreadable() const { return m_sawUnreadable; }

    pdf_document* target() const { return m_target; }

private:
    struct DeferredLink
    {
        ObjHandle dictionary;
        ObjHandle key;
        int sourceNumber;
    };

    ObjHandle copyDictionary(pdf_obj* dictionary);

    pdf_document* m_target;
    // Kept open while its objects may still be copied.
    DocumentHandle m_source;
    std::map<int, int>& m_objectMap;
    std::vector<DeferredLink> m_deferred;
    NestingDepth m_depth;
    bool m_sawUnreadable = false;
};

} // namespace mupdf
