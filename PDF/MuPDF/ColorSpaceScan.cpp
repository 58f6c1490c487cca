/*
 * Reports the colour-space entries below one object to a visitor, depth first. Each dictionary is
 * looked at once: an own colour space ends its branch, otherwise the one in its resources is
 * reported before the XObjects are walked. MuPDF is asked in short guarded steps, and the visitor
 * is called between them, outside any guard.
 */
#include "PDF/MuPDF/ColorSpaceScan.h"

#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/NestingDepth.h"
#include "PDF/MuPDF/SortedKeys.h"

#include <mupdf/pdf.h>

#include <unordered_set>

namespace mupdf {
namespace {

class Walker
{
public:
    explicit Walker(const std::function<void(pdf_obj*)>& visitor)
        : m_visitor(visitor)
    {
    }

    void walk(pdf_obj* object)
    {
        struct Found
        {
            pdf_obj* dictionary;
            pdf_obj* colorSpace;
            pdf_obj* resources;
        };
        const Found found = guarded([&](fz_context* ctx) {
            pdf_obj* dictionary = pdf_resolve_indirect(ctx, object);
            if (!pdf_is_dict(ctx, dictionary))
                return Found{nullptr, nullptr, nullptr};
            pdf_obj* resources = pdf_dict_get(ctx, dictionary, PDF_NAME(Resources));
            return Found{dictionary, pdf_dict_get(ctx, dictionary, PDF_NAME(ColorSpace)),
                         pdf_is_dict(ctx, resources) ? resources : nullptr};
        });
        // The depth is tested before the insertion, so an object refused for its depth is not
        // marked and can still be walked when a shorter path leads to it.
        if (!found.dictionary || m_depth.exhausted() || !m_entered.insert(found.dictionary).second)
            return;
        const NestingDepth::Guard deeper(m_depth);
        if (found.colorSpace) {
            m_visitor(found.colorSpace);
            return;
        }
        if (!found.resources)
            return;
        pdf_obj* resources = found.resources;
        pdf_obj* colorSpaces =
            guarded([&](fz_context* ctx) { return pdf_dict_get(ctx, resources, PDF_NAME(ColorSpace)); });
        // Here the visitor gets a whole dictionary of named colour spaces, whereas for an image it
        // gets the colour space itself.
        if (colorSpaces)
            m_visitor(colorSpaces);
        pdf_obj* xobjects = guarded([&](fz_context* ctx) {
            pdf_obj* x = pdf_dict_get(ctx, resources, PDF_NAME(XObject));
            return pdf_is_dict(ctx, x) ? x : nullptr;
        });
        if (!xobjects)
            return;
        for (const auto& entry : sortedEntries(xobjects))
            walk(entry.second);
    }

private:
    // Only a reference, so the visitor must outlive the walker; the walker below is a temporary
    // that ends within the call.
    const std::function<void(pdf_obj*)>& m_visitor;
    std::unordered_set<pdf_obj*> m_entered;
    NestingDepth m_depth;
};

} // namespace

void scanObjectForColorSpaces(pdf_obj* object, const std::function<void(pdf_obj*)>& visitor)
{
    Walker(visitor).walk(object);
}

} // namespace mupdf
