/*
 * Makes colour space objects for the plug-in from a family name or from an existing Cos object,
 * and answers queries about them. Both ways of creation work out the family and the number of
 * components first and then register a PdeColorSpace in the host state's pde table. The getters
 * look the handle up in that table and return what was stored at creation, so they do not go back
 * to MuPDF.
 */
#include "PDF/MuPDF/Guarded.h"
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/document/CosHandles.h"
#include "tools/acrohost/document/Documents.h"
#include "tools/acrohost/tables/Api.h"

#include <mupdf/pdf.h>

#include <string>

namespace acrohost::api {
namespace {

// Covers the three families whose name alone settles the component count. Families that need
// parameters, such as ICCBased, end in the throw.
int deviceComponents(const std::string& family)
{
    if (family == "DeviceGray")
        return 1;
    if (family == "DeviceRGB")
        return 3;
    if (family == "DeviceCMYK")
        return 4;
    throw Failure("Unknown device colour space " + family + ".");
}

// The family name: the name itself, or the first element of an array.
std::string familyOf(pdf_obj* space)
{
    // A null result carries the bad case out of the MuPDF frame, and the Failure is thrown only
    // after the frame has ended.
    const char* name = mupdf::guarded([&](fz_context* ctx) {
        pdf_obj* family = pdf_is_array(ctx, space) ? pdf_array_get(ctx, space, 0) : space;
        return pdf_is_name(ctx, family) ? pdf_to_name(ctx, family) : nullptr;
    });
    if (!name)
        throw Failure("A colour space is a name or an array that starts with one.");
    return name;
}

} // namespace

// The space's Cos object is its name, in the host's own document.
PDEColorSpace PDEColorSpaceCreateFromName(ASAtom family)
{
    const std::string name = hostState().atoms.text(family);
    // An unknown family throws here, before any object is made in the host's document.
    const int components = deviceComponents(name);
    HostDocument& document = hostObjectsDocument();
    const mupdf::ObjHandle made(mupdf::guarded([&](fz_context* ctx) { return pdf_new_name(ctx, name.c_str()); }));
    const CosObj cosObj = cosHandle(document, made.get());
    return hostState().pde.add(std::make_unique<PdeColorSpace>(name, components, cosObj));
}

// The engine must be able to use the colour space: it tells the number of components.
PDEColorSpace PDEColorSpaceCreateFromCosObj(const CosObj* space)
{
    if (!space)
        throw Failure("A colour space needs its Cos object.");
    const CosTarget target = resolveCos(*space);
    pdf_obj* value = resolvedValue(target);
    if (!value)
        throw Failure("The null object is no colour space.");
    const std::string family = familyOf(value);
    // MuPDF parses the whole space, so a malformed one fails here and is not registered. For
    // [/Indexed /DeviceRGB 255 table] the family is Indexed and the count is 1, for the index, not
    // the 3 of its base.
    const int components = mupdf::guarded([&](fz_context* ctx) {
        fz_colorspace* loaded = pdf_load_colorspace(ctx, value);
        const int n = fz_colorspace_n(ctx, loaded);
        fz_drop_colorspace(ctx, loaded);
        return n;
    });
    // Keeps the caller's own handle, so PDEColorSpaceGetCosObj returns the same one.
    return hostState().pde.add(std::make_unique<PdeColorSpace>(family, components, *space));
}

ASAtom PDEColorSpaceGetName(PDEColorSpace space)
{
    HostState& state = hostState();
    return state.atoms.fromString(state.pde.get<PdeColorSpace>(space, kPDEColorSpace).family);
}

ASInt32 PDEColorSpaceGetNumComps(PDEColorSpace space)
{
    return hostState().pde.get<PdeColorSpace>(space, kPDEColorSpace).components;
}

CosObj PDEColorSpaceGetCosObj(PDEColorSpace space)
{
    return hostState().pde.get<PdeColorSpace>(space, kPDEColorSpace).cosObj;
}

} // namespace acrohost::api
