/*
 * Carries the on and off states of optional-content groups from source documents into the output.
 * readOptionalContentStates reduces a source's default configuration to a map by object number;
 * mergeOptionalContent translates those numbers through each input's objectMap and appends
 * references to the output's arrays. The merge therefore has to follow the copying of objects. It
 * appends without looking for entries already there, so a second call would list the groups twice.
 */
#include "PDF/MuPDF/InputDocument.h"

#include "PDF/MuPDF/Guarded.h"

#include <mupdf/pdf.h>

namespace mupdf {
namespace {

void readGroups(pdf_obj* list, bool state, std::map<int, bool>& states)
{
    // A missing list has length 0, so a source without /ON or /OFF adds nothing.
    const int length = guarded([&](fz_context* ctx) { return pdf_array_len(ctx, list); });
    for (int i = 0; i < length; ++i) {
        const int number = guarded([&](fz_context* ctx) {
            pdf_obj* group = pdf_array_get(ctx, list, i);
            // States are kept by object number, so an entry that is not an indirect reference
            // yields 0 and is passed over.
            return pdf_is_indirect(ctx, group) ? pdf_to_num(ctx, group) : 0;
        });
        if (number > 0)
            states[number] = state;
    }
}

} // namespace

std::map<int, bool> readOptionalContentStates(pdf_document* source)
{
    struct Lists
    {
        pdf_obj* on;
        pdf_obj* off;
    };
    const Lists lists = guarded([&](fz_context* ctx) {
        pdf_obj* configuration = pdf_dict_getp(ctx, pdf_trailer(ctx, source), "Root/OCProperties/D");
        return Lists{pdf_dict_get(ctx, configuration, PDF_NAME(ON)), pdf_dict_get(ctx, configuration, PDF_NAME(OFF))};
    });
    std::map<int, bool> states;
    // /OFF is read second so that it overwrites: /ON with 5 and 7 and /OFF with 7 give 5 true and
    // 7 false.
    readGroups(lists.on, true, states);
    readGroups(lists.off, false, states);
    return states;
}

void mergeOptionalContent(pdf_document* output, const std::map<std::string, InputDocument>& inputs)
{
    struct Lists
    {
        pdf_obj* ocgs;
        pdf_obj* on;
        pdf_obj* off;
        pdf_obj* order;
    };
    const Lists lists = guarded([&](fz_context* ctx) {
        pdf_obj* catalog = pdf_dict_get(ctx, pdf_trailer(ctx, output), PDF_NAME(Root));
        // Without a catalog all the pointers stay null, and the check on ocgs below ends the
        // merge.
        if (!pdf_is_dict(ctx, catalog))
            return Lists{};
        auto dict = [&](pdf_obj* parent, pdf_obj* key) {
            pdf_obj* d = pdf_dict_get(ctx, parent, key);
            // An existing entry of the right type is kept with its contents; otherwise a new one
            // takes its place. Either way the parent owns it and nothing here is dropped.
            return pdf_is_dict(ctx, d) ? d : pdf_dict_put_dict(ctx, parent, key, 4);
        };
        auto array = [&](pdf_obj* parent, pdf_obj* key) {
            pdf_obj* a = pdf_dict_get(ctx, parent, key);
            return pdf_is_array(ctx, a) ? a : pdf_dict_put_array(ctx, parent, key, 4);
        };
        pdf_obj* properties = dict(catalog, PDF_NAME(OCProperties));
        pdf_obj* configuration = dict(properties, PDF_NAME(D));
        Lists l;
        l.on = array(configuration, PDF_NAME(ON));
        l.off = array(configuration, PDF_NAME(OFF));
        l.order = array(configuration, PDF_NAME(Order));
        l.ocgs = array(properties, PDF_NAME(OCGs));
        return l;
    });
    if (!lists.ocgs)
        return;
    for (const auto& [id, input] : inputs) {
        for (const auto& [sourceNumber, on] : input.optionalContentStates) {
            const auto copied = input.objectMap.find(sourceNumber);
            // A group with no output object, absent from the map or mapped to 0, goes into none of
            // the lists.
            if (copied == input.objectMap.end() || copied->second == 0)
                continue;
            const int number = copied->second;
            // A plain copy, because before C++20 a lambda cannot capture a structured binding.
            const bool isOn = on;
            guarded([&](fz_context* ctx) {
                pdf_obj* group = pdf_new_indirect(ctx, output, number, 0);
                fz_try(ctx) {
                    pdf_array_push(ctx, isOn ? lists.on : lists.off, group);
                    pdf_array_push(ctx, lists.ocgs, group);
                    pdf_array_push(ctx, lists.order, group);
                }
                fz_always(ctx)
                    pdf_drop_obj(ctx, group);
                fz_catch(ctx)
                    fz_rethrow(ctx);
            });
        }
    }
}

} // namespace mupdf
