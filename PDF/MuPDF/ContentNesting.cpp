#include "PDF/MuPDF/ContentNesting.h"

#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/NestingDepth.h"
#include "PDF/MuPDF/PageAttributes.h"
#include "PDF/MuPDF/SortedKeys.h"

#include <mupdf/pdf.h>

#include <unordered_map>

namespace mupdf {
namespace {

// Heights of the forms and patterns below a resource dictionary, each node
// measured once; a node met again on its own path (a cycle) counts as a leaf,
// as MuPDF refuses to run it again.
class NestingMeter
{
public:
    // The height of the tallest node reachable from the resources, capped at the limit.
    int heightBelow(pdf_obj* resources)
    {
        int height = 0;
        for (pdf_obj* category : {PDF_NAME(XObject), PDF_NAME(Pattern)}) {
            pdf_obj* entries = guarded([&](fz_context* ctx) {
                pdf_obj* d = pdf_dict_get(ctx, resources, category);
                return pdf_is_dict(ctx, d) ? d : nullptr;
            });
            if (!entries)
                continue;
            for (const auto& entry : sortedEntries(entries)) {
                height = std::max(height, heightOf(entry.second));
                if (height >= NestingDepth::kLimit)
                    return height;
            }
        }
        return height;
    }

private:
    int heightOf(pdf_obj* node)
    {
        struct Node
        {
            pdf_obj* direct;
            pdf_obj* resources;
        };
        const Node found = guarded([&](fz_context* ctx) {
            pdf_obj* direct = pdf_resolve_indirect(ctx, node);
            pdf_obj* resources = pdf_dict_get(ctx, direct, PDF_NAME(Resources));
            return Node{direct, pdf_is_dict(ctx, resources) ? resources : nullptr};
        });
        if (!found.direct)
            return 0;
        const auto known = m_heights.find(found.direct);
        if (known != m_heights.end())
            return known->second;
        if (m_depth.exhausted())
            return NestingDepth::kLimit;
        m_heights[found.direct] = 1;
        const NestingDepth::Guard deeper(m_depth);
        const int height = 1 + (found.resources ? heightBelow(found.resources) : 0);
        m_heights[found.direct] = height;
        return height;
    }

    std::unordered_map<pdf_obj*, int> m_heights;
    NestingDepth m_depth;
};

} // namespace

bool nestsTooDeeply(pdf_obj* page)
{
    pdf_obj* resources = api::getMutablePageAttr(page, "Resources");
    const bool isDictionary = resources && guarded([&](fz_context* ctx) { return pdf_is_dict(ctx, resources) != 0; });
    return isDictionary && NestingMeter().heightBelow(resources) >= NestingDepth::kLimit;
}

} // namespace mupdf
