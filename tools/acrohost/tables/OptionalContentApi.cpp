#include "PDF/MuPDF/Guarded.h"
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/document/CosHandles.h"
#include "tools/acrohost/document/Documents.h"
#include "tools/acrohost/tables/Api.h"

#include <mupdf/pdf.h>

#include <vector>

namespace acrohost::api {

// The context records the states set through it; what the host draws follows
// the document's own optional-content configuration.
PDOCContext PDDocGetOCContext(PDDoc doc)
{
    return ocContextOf(documentOf(doc));
}

// One handle for each group, however often it is asked for.
PDOCG PDOCGGetFromCosObj(CosObj group)
{
    const CosTarget target = resolveCos(group);
    pdf_obj* value = resolvedValue(target);
    const bool isGroup =
        target.indirect && mupdf::guarded([&](fz_context* ctx) {
            return pdf_is_dict(ctx, value) && pdf_name_eq(ctx, pdf_dict_get(ctx, value, PDF_NAME(Type)), PDF_NAME(OCG));
        });
    if (!isGroup)
        throw Failure("The Cos object is no optional-content group.");
    HostState& state = hostState();
    const auto known = state.groupHandles.find(group.id);
    if (known != state.groupHandles.end())
        return known->second;
    const PDOCG handle = state.groups.add(std::make_unique<CosObj>(group));
    state.groupHandles.emplace(group.id, handle);
    return handle;
}

// All groups are checked before any state changes.
void PDOCContextSetOCGStates(PDOCContext context, const PDOCG* groups, const ASBool* states)
{
    HostDocument& document = documentOf(context);
    if (!groups || (groups[0] && !states))
        throw Failure("The groups and their states are missing.");
    std::vector<int> numbers;
    for (int i = 0; groups[i]; ++i) {
        const CosTarget group = resolveCos(hostState().groups.get(groups[i]));
        if (group.document != &document)
            throw Failure("The optional-content group belongs to another document.");
        pdf_obj* link = group.object;
        numbers.push_back(mupdf::guarded([&](fz_context* ctx) { return pdf_to_num(ctx, link); }));
    }
    for (std::size_t i = 0; i < numbers.size(); ++i)
        document.optionalContentStates[numbers[i]] = states[i] != 0;
}

} // namespace acrohost::api
