#pragma once

#include "PDF/MuPDF/Handle.h"
#include "PDF/MuPDF/PageMap.h"
#include "plugin/sdk/ASTypes.h"
#include "tools/acrohost/document/InsertOnlyIndex.h"

typedef struct fz_context fz_context;

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace acrohost {

// One open document of the host: the MuPDF document, the file it stands for,
// its reference count and the direct Cos objects handed out for it.
class HostDocument
{
public:
    HostDocument(mupdf::DocumentHandle pdf, std::string path);

    pdf_document* pdf() const { return m_pdf.get(); }
    // The file the document was opened from, or the temporary path of a new one.
    const std::string& path() const { return m_path; }

    // The document's number among the host's handles (PDDoc, CosDoc, ASFile).
    std::uint32_t serial = 0;
    // Holders of the document: its PDDoc references and its acquired pages.
    int references = 1;
    // The pages, by the Cos handles of their dictionaries, whose edited
    // contents are not yet written into them.
    std::set<ASUns64> editedPages;
    // The group states set through the document's optional-content context,
    // by the groups' object numbers.
    std::map<int, bool> optionalContentStates;

    // The dictionary of the page at index as its parent's /Kids holds it,
    // borrowed; null when there is none. The tree is walked once, and again
    // only after pagesMayHaveChanged.
    pdf_obj* page(std::uint64_t index);
    // Called after whatever may change the page tree: pages inserted or
    // removed, a write into one of the document's Cos containers.
    void pagesMayHaveChanged() { m_pagesMapped = false; }

    // What a direct object is known by when it is handed out: a number or a
    // name by its value (a name MuPDF knows is one object, its address is its
    // value), anything else by its address.
    struct DirectValue
    {
        enum class Kind : char { Address, Integer, Real, Name };
        Kind kind = Kind::Address;
        std::int64_t integer = 0;
        float real = 0;
        const char* name = nullptr; // borrowed from the object
    };
    // Made of MuPDF calls only, to be read inside a MuPDF frame.
    static DirectValue directValueOf(fz_context* ctx, pdf_obj* object);

    // The index under which a direct object is handed out, the same each time.
    // The object is kept until the document closes, so its handles never dangle.
    // Numbers and names cannot change: one equal to a number or name handed
    // out before gets its index, so copying long arrays of numbers keeps an
    // object per value, not per element.
    std::uint32_t internDirect(pdf_obj* object, const DirectValue& value);
    // Null when no direct object has that index.
    pdf_obj* direct(std::uint32_t index) const { return index < m_direct.size() ? m_direct[index].get() : nullptr; }

    // A reference to the indirect object number, kept until the document
    // closes, so that resolving a handle makes none.
    pdf_obj* reference(int number)
    {
        if (number > 0 && static_cast<std::size_t>(number) < m_references.size() && m_references[number])
            return m_references[number].get();
        return newReference(number);
    }

private:
    // Keeps the object as the next direct object; its index.
    std::uint32_t keep(pdf_obj* object);
    pdf_obj* newReference(int number);

    mupdf::DocumentHandle m_pdf;
    std::string m_path;
    std::vector<mupdf::ObjHandle> m_direct;
    InsertOnlyIndex<pdf_obj*> m_directByAddress;
    InsertOnlyIndex<std::int64_t> m_directIntegers;
    InsertOnlyIndex<float> m_directReals; // by their bits
    std::unordered_map<std::string, std::uint32_t> m_directNames;
    // By object number, up to the length the cross-reference table had when
    // each was made; the few beyond it, links to nothing, apart.
    std::vector<mupdf::ObjHandle> m_references;
    std::unordered_map<int, mupdf::ObjHandle> m_referencesBeyond;
    mupdf::PageMap m_pages;
    bool m_pagesMapped = false;
};

} // namespace acrohost
