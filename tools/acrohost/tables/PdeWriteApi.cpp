/*
 * Builds new page content for plug-ins: creates contents and paths, fills in segments, paint
 * operations, states and matrices, and writes a finished content into a document as a form. A
 * plug-in creates a path, sets it up, adds it to a content with PDEContentAddElem and passes that
 * content to PDEContentToCosObj. The objects live in the host's shared store and are counted, so a
 * content acquires the elements added to it and a path acquires the objects its state names.
 * Arguments are checked before the target is changed.
 */
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/content/ContentReading.h"
#include "tools/acrohost/content/ContentWriting.h"
#include "tools/acrohost/content/FixedMatrix.h"
#include "tools/acrohost/content/PathData.h"
#include "tools/acrohost/document/Documents.h"
#include "tools/acrohost/tables/Api.h"

#include <algorithm>
#include <string>

namespace acrohost::api {
namespace {

PdeObjects& objects()
{
    return hostState().pde;
}

PdePath& pathOf(PDEPath path)
{
    return objects().get<PdePath>(path, kPDEPath);
}

// The objects a graphic state names, each checked to be what it stands for.
std::vector<PDEObject> checkedStateObjects(const PDEGraphicState& state)
{
    const ASUns32 flags = state.wasSetFlags;
    // Either bit is enough: a colour value means nothing without the space it is given in.
    const bool fillSet = flags & (kPDEFillCSpaceWasSet | kPDEFillCValueWasSet);
    const bool strokeSet = flags & (kPDEStrokeCSpaceWasSet | kPDEStrokeCValueWasSet);
    if ((fillSet && !state.fillColorSpec.space) || (strokeSet && !state.strokeColorSpec.space))
        throw Failure("A colour needs its colour space.");
    // Spaces that are present are checked even when no flag marks them as set. The lookup's result
    // is dropped, as it is made for its type check.
    for (const PDEColorSpace space : {state.fillColorSpec.space, state.strokeColorSpec.space}) {
        if (space)
            objects().get<PdeColorSpace>(space, kPDEColorSpace);
    }
    // Without its flag the extended graphic state is not looked at here.
    if (flags & kPDEExtGStateWasSet) {
        if (!state.extGState)
            throw Failure("The graphic state names no extended graphic state.");
        objects().get<PdeExtGState>(state.extGState, kPDEExtGState);
    }
    return stateObjects(state);
}

} // namespace

PDEContent PDEContentCreate()
{
    return objects().add(std::make_unique<PdeContent>());
}

// Elements go after those read from Cos objects: what was read is written
// back as it was read.
void PDEContentAddElem(PDEContent content, ASInt32 addAfterIndex, PDEElement element)
{
    PdeContent& target = objects().get<PdeContent>(content, kPDEContent);
    // Looked up before anything changes, so an unusable element leaves the content as it was.
    objects().element(element);
    std::vector<PDEObject>& elements = elementsOf(target);
    const auto count = static_cast<ASInt32>(elements.size());
    // Out-of-range indexes are clamped, not refused. With 3 elements, index 1 gives position 2,
    // and index 99 becomes 2 and gives position 3, the end.
    const ASInt32 position = std::clamp(addAfterIndex, kPDEBeforeFirst, count - 1) + 1;
    // A content without a source was not read from Cos objects, so elements may go anywhere in it.
    const std::size_t read = target.source ? target.source->elements : 0;
    if (std::size_t(position) < read)
        throw Failure("The host adds elements only after those a content was read with.");
    // This reference belongs to the content, so the caller may release its own after the call.
    objects().acquire(element);
    elements.insert(elements.begin() + position, element);
}

PDEPath PDEPathCreate()
{
    return objects().add(std::make_unique<PdePath>());
}

void PDEPathSetPaintOp(PDEPath path, PDEPathOpFlags op)
{
    PdePath& target = pathOf(path);
    // Refuses bits outside the three known ones. Zero passes and leaves the path unpainted.
    if (op & ~(kPDEStroke | kPDEFill | kPDEEoFill))
        throw Failure("Unknown paint operation " + std::to_string(op) + ".");
    target.paintOp = op;
}

// The coordinates a segment takes are the first ones of x1 ... y3.
void PDEPathAddSegment(PDEPath path, PDEPathElementType segType, ASFixed x1, ASFixed y1, ASFixed x2, ASFixed y2,
                       ASFixed x3, ASFixed y3)
{
    PdePath& target = pathOf(path);
    const ASFixed coordinates[] = {x1, y1, x2, y2, x3, y3};
    // Must not exceed 6, the length of the array above. It is asked before data grows, so a throw
    // here leaves no half-written segment.
    const int count = coordinateCount(segType);
    // Path data is one flat list, each type followed by its coordinates. A rectangle adds its type
    // and then x1, y1, x2, y2 as corner, width and height.
    target.data.push_back(static_cast<ASInt32>(segType));
    target.data.insert(target.data.end(), coordinates, coordinates + count);
}

void PDEPathSetData(PDEPath path, const ASInt32* data, ASUns32 dataSize)
{
    PdePath& target = pathOf(path);
    // The size counts bytes: 20 bytes are 5 values, and 18 are refused. Null data with size 0
    // empties the path.
    if (dataSize % sizeof(ASInt32) != 0 || (!data && dataSize > 0))
        throw Failure("Path data is a whole number of 32-bit values.");
    std::vector<ASInt32> values(data, data + dataSize / sizeof(ASInt32));
    // The callback does nothing; the walk itself is the test. It runs on the copy, so a throw
    // leaves the path's old data in place.
    forEachSegment(values, [](PDEPathElementType, const ASFixed*) {});
    target.data = std::move(values);
}

void PDEElementSetGState(PDEElement element, const PDEGraphicState* state, ASUns32 stateSize)
{
    PdePath& path = pathOf(element);
    if (!state || stateSize != sizeof(PDEGraphicState))
        throw Failure("A graphic state needs a record of " + std::to_string(sizeof(PDEGraphicState)) + " bytes.");
    if ((state->wasSetFlags & kPDEDashWasSet) && (state->dash.dashLen < 0 || state->dash.dashLen > 11))
        throw Failure("A dash has at most 11 lengths.");
    const std::vector<PDEObject> taken = checkedStateObjects(*state);
    // Must be read before the state is overwritten, or the old objects could no longer be
    // released. New ones are acquired first because an object may be in both lists: with a count
    // of 1 it goes to 2 and back to 1, where the opposite order would drop it to 0 in between.
    const std::vector<PDEObject> given = path.held();
    for (const PDEObject object : taken)
        objects().acquire(object);
    path.state = *state;
    for (const PDEObject object : given)
        objects().release(object);
}

// The host sets the matrix of paths only.
void PDEElementSetMatrix(PDEElement element, const ASFixedMatrix* matrix)
{
    PdePath& path = pathOf(element);
    if (!matrix)
        throw Failure("No matrix to set.");
    path.matrix = fromFixed(*matrix);
}

void PDEContentToCosObj(PDEContent content, ASUns32 flags, const PDEContentAttrs* attrs, ASUns32 attrsSize, CosDoc doc,
                        const PDEFilterArray* filters, CosObj* contents, CosObj* resources)
{
    const PdeContent& source = objects().get<PdeContent>(content, kPDEContent);
    HostDocument& document = documentOf(doc);
    // The checks from here on come before any writing, so a refused call adds nothing to the
    // document and leaves both results untouched.
    if (flags != kPDEContentToForm)
        throw Failure("The host writes a content only as a form.");
    if (!attrs || attrsSize != sizeof(PDEContentAttrs))
        throw Failure("A form needs its attributes.");
    if (filters && filters->numFilters > 0)
        throw Failure("The host compresses forms with its own filter.");
    if (!contents || !resources)
        throw Failure("No place for the written form.");
    const WrittenContent written = writeContentAsForm(source, document, *attrs);
    *contents = written.contents;
    *resources = written.resources;
}

} // namespace acrohost::api
