/*
 * Keeps the page-content objects alive by counting references. An object starts with one
 * reference, acquire adds one, and release drops one and, at zero, removes the object and passes
 * the drop on to what held() lists. held() must therefore list exactly the references an object
 * owns: one too many frees an object still in use, one too few leaks it.
 */
#include "tools/acrohost/content/PdeObjects.h"

#include <string>

namespace acrohost {
namespace {

const char* kindName(PDEType type)
{
    switch (type) {
    case kPDEContent:
        return "a content";
    case kPDEText:
        return "a text";
    case kPDEPath:
        return "a path";
    case kPDEImage:
        return "an image";
    case kPDEForm:
        return "a form";
    case kPDEFont:
        return "a font";
    case kPDEClip:
        return "a clip";
    case kPDEColorSpace:
        return "a colour space";
    case kPDEContainer:
        return "a container";
    case kPDEShading:
        return "a shading";
    case kPDEGroup:
        return "a group";
    case kPDEExtGState:
        return "an extended graphic state";
    default:
        return "a known object";
    }
}

} // namespace

std::vector<PDEObject> PdeForm::held() const
{
    std::vector<PDEObject> objects;
    // Both handles are optional: the content is null until first read, the clip when there is
    // none.
    for (const PDEObject object : {content, clip}) {
        if (object)
            objects.push_back(object);
    }
    return objects;
}

std::vector<PDEObject> PdePath::held() const
{
    return state ? stateObjects(*state) : std::vector<PDEObject>();
}

std::vector<PDEObject> stateObjects(const PDEGraphicState& state)
{
    std::vector<PDEObject> objects;
    // A space used for both fill and stroke is listed twice and so counts as two references.
    for (const PDEColorSpace space : {state.fillColorSpec.space, state.strokeColorSpec.space}) {
        if (space)
            objects.push_back(space);
    }
    // Unlike the spaces, the extended state counts only when its flag is set, the same flag that
    // decides whether it is written.
    if ((state.wasSetFlags & kPDEExtGStateWasSet) && state.extGState)
        objects.push_back(state.extGState);
    return objects;
}

PDEObject PdeObjects::add(std::unique_ptr<PdeObject> object)
{
    return m_objects.add(std::move(object));
}

PdeObject& PdeObjects::get(PDEObject handle) const
{
    return m_objects.get(handle);
}

PdeObject& PdeObjects::ofType(PDEObject handle, PDEType expected) const
{
    // This check is what makes the static_cast in the typed get valid.
    PdeObject& object = get(handle);
    if (object.type != expected)
        throw Failure(std::string("The page-content object is not ") + kindName(expected) + ".");
    return object;
}

PdeObject& PdeObjects::element(PDEObject handle) const
{
    PdeObject& object = get(handle);
    // Lists the kinds that are not elements; a new kind passes as an element unless it is added
    // here.
    if (object.type == kPDEContent || object.type == kPDEColorSpace || object.type == kPDEFont ||
        object.type == kPDEExtGState)
        throw Failure("The page-content object is not an element.");
    return object;
}

void PdeObjects::acquire(PDEObject handle)
{
    ++get(handle).references;
}

// Without recursion: contents can nest as deep as their files do.
void PdeObjects::release(PDEObject handle)
{
    // An object held twice is pushed twice and loses one reference for each.
    std::vector<PDEObject> pending{handle};
    while (!pending.empty()) {
        const PDEObject next = pending.back();
        pending.pop_back();
        if (--get(next).references > 0)
            continue;
        // Taken out of the registry but kept alive to the end of this round, so held() can still
        // be read.
        const std::unique_ptr<PdeObject> gone = m_objects.take(next);
        const std::vector<PDEObject> held = gone->held();
        pending.insert(pending.end(), held.begin(), held.end());
    }
}

} // namespace acrohost
