#include "PDF/MuPDF/MissingObjects.h"

#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/PageAttributes.h"
#include "PDF/MuPDF/PageMap.h"

#include <mupdf/pdf.h>

#include <unordered_set>
#include <vector>

namespace mupdf {
namespace {

// Visits every object reachable from the values pushed, each linked object
// once; a loop of links ends where it began. The values are borrowed: they
// belong to the document, which keeps every object it has read.
class MissingObjectsWalk
{
public:
    explicit MissingObjectsWalk(pdf_document* document)
        : m_document(document)
    {
    }

    void push(pdf_obj* value)
    {
        if (value)
            m_pending.push_back(value);
    }

    std::uint64_t run()
    {
        while (!m_pending.empty()) {
            pdf_obj* value = m_pending.back();
            m_pending.pop_back();
            visit(value);
        }
        return m_missing;
    }

private:
    enum class Kind { Link, Array, Dictionary, Other };

    void visit(pdf_obj* value)
    {
        const Kind kind = guarded([&](fz_context* ctx) {
            if (pdf_is_indirect(ctx, value))
                return Kind::Link;
            if (pdf_is_array(ctx, value))
                return Kind::Array;
            return pdf_is_dict(ctx, value) ? Kind::Dictionary : Kind::Other;
        });
        switch (kind) {
        case Kind::Link:
            follow(value);
            break;
        case Kind::Array:
            pushElements(value);
            break;
        case Kind::Dictionary:
            pushEntries(value);
            break;
        case Kind::Other:
            break;
        }
    }

    void follow(pdf_obj* link)
    {
        const int number = guarded([&](fz_context* ctx) { return pdf_to_num(ctx, link); });
        if (!m_seen.insert(number).second)
            return;
        // Asked of the table before the object is read: reading a missing
        // object makes MuPDF warn about it.
        if (!holdsObject(m_document, number)) {
            ++m_missing;
            return;
        }
        pdf_obj* object = guarded([&](fz_context* ctx) -> pdf_obj* {
            pdf_obj* resolved = pdf_resolve_indirect(ctx, link);
            pdf_obj* type = pdf_dict_get(ctx, resolved, PDF_NAME(Type));
            if (pdf_name_eq(ctx, type, PDF_NAME(Page)) || pdf_name_eq(ctx, type, PDF_NAME(Pages)))
                return nullptr;
            return resolved;
        });
        push(object);
    }

    void pushElements(pdf_obj* array)
    {
        const int length = guarded([&](fz_context* ctx) { return pdf_array_len(ctx, array); });
        for (int i = 0; i < length; ++i)
            push(guarded([&](fz_context* ctx) { return pdf_array_get(ctx, array, i); }));
    }

    void pushEntries(pdf_obj* dictionary)
    {
        const int length = guarded([&](fz_context* ctx) { return pdf_dict_len(ctx, dictionary); });
        for (int i = 0; i < length; ++i) {
            push(guarded([&](fz_context* ctx) -> pdf_obj* {
                pdf_obj* key = pdf_dict_get_key(ctx, dictionary, i);
                if (pdf_name_eq(ctx, key, PDF_NAME(Parent)) || pdf_name_eq(ctx, key, PDF_NAME(Prev)) ||
                    pdf_name_eq(ctx, key, PDF_NAME(First)))
                    return nullptr;
                return pdf_dict_get_val(ctx, dictionary, i);
            }));
        }
    }

    pdf_document* m_document;
    std::vector<pdf_obj*> m_pending;
    std::unordered_set<int> m_seen;
    std::uint64_t m_missing = 0;
};

} // namespace

bool holdsObject(pdf_document* document, int number)
{
    return guarded([&](fz_context* ctx) {
        if (number <= 0 || number >= pdf_xref_len(ctx, document))
            return false;
        const char type = pdf_get_xref_entry_no_null(ctx, document, number)->type;
        return type == 'n' || type == 'o';
    });
}

std::uint64_t countMissingObjects(pdf_document* document, const PageMap& pages)
{
    MissingObjectsWalk walk(document);
    for (std::uint64_t index = 0; index < pages.count(); ++index) {
        pdf_obj* page = pages.page(index);
        // The page's own entry as it stands, so that a link to a missing
        // object counts; an inherited one only where the page has none.
        pdf_obj* resources = guarded([&](fz_context* ctx) { return pdf_dict_get(ctx, page, PDF_NAME(Resources)); });
        walk.push(resources ? resources : api::getInheritedEntry(page, "Resources"));
        walk.push(guarded([&](fz_context* ctx) { return pdf_dict_get(ctx, page, PDF_NAME(Contents)); }));
    }
    return walk.run();
}

} // namespace mupdf
