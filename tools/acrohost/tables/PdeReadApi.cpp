/*
 * Lets plug-ins walk and inspect page content: its elements, their types and bounds, image
 * attributes, clips, and the content nested in forms, containers and groups. Handles are resolved
 * in the host's shared object store, with the expected type named wherever a call needs a
 * particular kind. Bounds are computed in doubles and turned into fixed-point numbers at the end.
 * Elements and nested contents are handed out without a new reference, except by
 * PDEFormGetContent, whose caller must release what it gets.
 */
#include "PDF/MuPDF/Guarded.h"
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/content/ContentReading.h"
#include "tools/acrohost/content/PathData.h"
#include "tools/acrohost/document/CosHandles.h"
#include "tools/acrohost/tables/Api.h"

#include <mupdf/pdf.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace acrohost::api {
namespace {

PdeObjects& objects()
{
    return hostState().pde;
}

PDEObject elementAt(const std::vector<PDEObject>& elements, ASInt32 index)
{
    // The sign is tested first, because a negative index cast to size_t would become a huge
    // number.
    if (index < 0 || std::size_t(index) >= elements.size())
        throw Failure("There is no element " + std::to_string(index) + ".");
    return elements[std::size_t(index)];
}

using Bounds = pdf::RectTemplate<double>;

// Covers the path's coordinates and leaves the line width out. Control points of curves count as
// points, so the box can be larger than the curve itself.
Bounds pathBounds(const PdePath& path)
{
    std::vector<pdf::PointTemplate<double>> points;
    forEachSegment(path.data, [&](PDEPathElementType type, const ASFixed* c) {
        const int count = coordinateCount(type);
        // A rectangle stores a corner, a width and a height, not two points. With 10, 20, 30, -5
        // the corners are (10, 20) and (40, 15); a negative size is put right by the min and max
        // below.
        if (type == kPDERect) {
            const double x = ASFixedToFloat(c[0]), y = ASFixedToFloat(c[1]);
            points.push_back({x, y});
            points.push_back({x + ASFixedToFloat(c[2]), y + ASFixedToFloat(c[3])});
            return;
        }
        for (int i = 0; i + 1 < count; i += 2)
            points.push_back({ASFixedToFloat(c[i]), ASFixedToFloat(c[i + 1])});
    });
    // A path without points gives a default rectangle, and points[0] below is never read from an
    // empty vector.
    if (points.empty())
        return {};
    Bounds bounds{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const auto& p : points)
        bounds = {std::min(bounds.x0, p.x), std::min(bounds.y0, p.y), std::max(bounds.x1, p.x),
                  std::max(bounds.y1, p.y)};
    // The finished box is mapped, not each point, so under a rotation the result can be wider than
    // the path needs.
    return path.matrix.mapBounds(bounds);
}

Bounds formBounds(const PdeForm& form)
{
    const CosTarget xobject = resolveCos(form.xobject);
    pdf_obj* stream = xobject.object;
    struct Geometry
    {
        fz_rect box;
        fz_matrix matrix;
    };
    // MuPDF gives the identity matrix when the form states none.
    const Geometry own = mupdf::guarded([&](fz_context* ctx) {
        return Geometry{pdf_dict_get_rect(ctx, stream, PDF_NAME(BBox)),
                        pdf_dict_get_matrix(ctx, stream, PDF_NAME(Matrix))};
    });
    const fz_matrix& m = own.matrix;
    // The form's own Matrix applies first, then the matrix that places the form in the content
    // around it.
    const pdf::Transform2D toContent = pdf::Transform2D(m.a, m.b, m.c, m.d, m.e, m.f) * form.matrix;
    return toContent.mapBounds({own.box.x0, own.box.y0, own.box.x1, own.box.y1});
}

Bounds elementBounds(const PdeObject& element)
{
    switch (element.type) {
    case kPDEImage:
        // PDF draws an image into the unit square, so its matrix alone gives the bounds: scaling
        // by 200 and 100 yields a box of 200 by 100.
        return static_cast<const PdeImage&>(element).matrix.mapBounds({0, 0, 1, 1});
    case kPDEPath:
        return pathBounds(static_cast<const PdePath&>(element));
    case kPDEForm:
        return formBounds(static_cast<const PdeForm&>(element));
    default:
        throw Failure("The host knows the bounds of images, paths and forms only.");
    }
}

PDEContent nestedContent(PDEObject element, PDEType type)
{
    return objects().get<PdeNesting>(element, type).content;
}

} // namespace

PDEType PDEObjectGetType(PDEObject object)
{
    return objects().get(object).type;
}

void PDEAcquire(PDEObject object)
{
    objects().acquire(object);
}

void PDERelease(PDEObject object)
{
    objects().release(object);
}

PDEContent PDEContentCreateFromCosObj(const CosObj* contents, const CosObj* resources)
{
    if (!contents || !resources)
        throw Failure("A content needs its operators and resources.");
    return contentFromCos(*contents, *resources, {});
}

ASInt32 PDEContentGetNumElems(PDEContent content)
{
    return static_cast<ASInt32>(elementsOf(objects().get<PdeContent>(content, kPDEContent)).size());
}

PDEElement PDEContentGetElem(PDEContent content, ASInt32 index)
{
    // The caller gets no reference of its own and needs PDEAcquire to keep the element beyond the
    // content's hold on it.
    return elementAt(elementsOf(objects().get<PdeContent>(content, kPDEContent)), index);
}

void PDEElementGetBBox(PDEElement element, ASFixedRect* bbox)
{
    const Bounds bounds = elementBounds(objects().element(element));
    if (!bbox)
        throw Failure("No rectangle to put the bounds in.");
    *bbox = {FloatToASFixed(bounds.x0), FloatToASFixed(bounds.y1), FloatToASFixed(bounds.x1),
             FloatToASFixed(bounds.y0)};
}

void PDEImageGetAttrs(PDEImage image, PDEImageAttrs* attrs, ASUns32 attrsSize)
{
    const PdeImage& found = objects().get<PdeImage>(image, kPDEImage);
    // The size must match exactly, since the copy below fills the whole record in the caller's
    // memory.
    if (!attrs || attrsSize != sizeof(PDEImageAttrs))
        throw Failure("The image attributes need a record of " + std::to_string(sizeof(PDEImageAttrs)) + " bytes.");
    std::memcpy(attrs, &found.attrs, sizeof(PDEImageAttrs));
}

// Made on the first request; each request adds a reference for the caller.
PDEContent PDEFormGetContent(PDEForm form)
{
    PdeForm& found = objects().get<PdeForm>(form, kPDEForm);
    // The form keeps this handle for later requests. The acquire that follows is the caller's
    // share; without it the caller's release would use up the form's own reference.
    if (!found.content)
        found.content = formContent(found);
    objects().acquire(found.content);
    return found.content;
}

ASInt32 PDEClipGetNumElems(PDEClip clip)
{
    return static_cast<ASInt32>(objects().get<PdeClip>(clip, kPDEClip).elements.size());
}

PDEElement PDEClipGetElem(PDEClip clip, ASInt32 index)
{
    return elementAt(objects().get<PdeClip>(clip, kPDEClip).elements, index);
}

PDEContent PDEContainerGetContent(PDEContainer container)
{
    return nestedContent(container, kPDEContainer);
}

PDEContent PDEGroupGetContent(PDEGroup group)
{
    return nestedContent(group, kPDEGroup);
}

} // namespace acrohost::api
