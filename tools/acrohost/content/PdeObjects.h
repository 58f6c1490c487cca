#pragma once

#include "PDF/Types/Transform2D.h"
#include "plugin/sdk/PDETypes.h"
#include "tools/acrohost/Registry.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace acrohost {

// One page-content object of the host. An object holds a reference to each
// object it contains and goes when its last reference does.
struct PdeObject
{
    explicit PdeObject(PDEType kind)
        : type(kind)
    {
    }
    virtual ~PdeObject() = default;

    PdeObject(const PdeObject&) = delete;
    PdeObject& operator=(const PdeObject&) = delete;

    // The objects this one holds a reference to.
    virtual std::vector<PDEObject> held() const { return {}; }

    const PDEType type;
    int references = 1;
};

// The object numbers of the form XObjects whose content holds an element,
// outermost first.
using FormPath = std::vector<int>;

// What a content made from Cos objects stands for. Its elements are read
// when first asked for; while they are just the ones read, the content is
// written back as these operators.
struct ContentSource
{
    CosObj contents;  // a stream, an array of streams, or the null object
    CosObj resources; // a dictionary or the null object
    FormPath path;    // the forms whose content this is
    bool read = false;
    std::size_t elements = 0; // how many leading elements were read
};

struct PdeContent : PdeObject
{
    PdeContent()
        : PdeObject(kPDEContent)
    {
    }
    std::vector<PDEObject> held() const override { return elements; }

    // Whether the content is still what its source's operators draw.
    bool keepsSource() const { return source && (!source->read || elements.size() == source->elements); }

    // Complete only once the source is read (see ContentReading.h).
    std::vector<PDEObject> elements;
    std::optional<ContentSource> source;
};

struct PdeImage : PdeObject
{
    PdeImage()
        : PdeObject(kPDEImage)
    {
    }

    PDEImageAttrs attrs{};
    // Maps the unit square into the space of the content that holds the image.
    pdf::Transform2D matrix;
    // The image XObject of an image the host made; the null object for one read.
    CosObj xobject{0};
};

struct PdeForm : PdeObject
{
    PdeForm()
        : PdeObject(kPDEForm)
    {
    }
    std::vector<PDEObject> held() const override;

    CosObj xobject{0};
    // The resources of the content that draws the form, for a form without its own.
    CosObj resources{0};
    pdf::Transform2D matrix;
    FormPath path;
    // Read when first asked for.
    PDEObject content = nullptr;
    // What the form is clipped to, in the space of the content that draws it.
    PDEObject clip = nullptr;
};

struct PdePath : PdeObject
{
    PdePath()
        : PdeObject(kPDEPath)
    {
    }
    std::vector<PDEObject> held() const override;

    std::vector<ASInt32> data;
    PDEPathOpFlags paintOp = kPDEInvisible;
    std::optional<PDEGraphicState> state;
    pdf::Transform2D matrix;
};

struct PdeClip : PdeObject
{
    PdeClip()
        : PdeObject(kPDEClip)
    {
    }
    std::vector<PDEObject> held() const override { return elements; }

    std::vector<PDEObject> elements;
};

// Overprint settings: an ExtGState dictionary of the document it was made for.
struct PdeExtGState : PdeObject
{
    explicit PdeExtGState(CosObj made)
        : PdeObject(kPDEExtGState)
        , dictionary(made)
    {
    }

    const CosObj dictionary;
};

// Marked content (a container) or a q ... Q block (a group): elements in a
// content of their own.
struct PdeNesting : PdeObject
{
    PdeNesting(PDEType kind, PDEObject nested)
        : PdeObject(kind)
        , content(nested)
    {
    }
    std::vector<PDEObject> held() const override { return {content}; }

    const PDEObject content;
};

struct PdeColorSpace : PdeObject
{
    PdeColorSpace(std::string familyName, int componentCount, CosObj made)
        : PdeObject(kPDEColorSpace)
        , family(std::move(familyName))
        , components(componentCount)
        , cosObj(made)
    {
    }

    const std::string family;
    const int components;
    // The object it was made from; a device space made by name has its name.
    const CosObj cosObj;
};

// A font made from a system font, named by its base font.
struct PdeFont : PdeObject
{
    PdeFont(std::string name, ASUns32 creationFlags)
        : PdeObject(kPDEFont)
        , baseFont(std::move(name))
        , flags(creationFlags)
    {
    }

    const std::string baseFont;
    const ASUns32 flags;
};

// The objects a graphic state names: its colour spaces and, when set, its
// extended graphic state.
std::vector<PDEObject> stateObjects(const PDEGraphicState& state);

// The host's page-content objects behind their handles.
class PdeObjects
{
public:
    // Registers an object with the one reference its maker holds.
    PDEObject add(std::unique_ptr<PdeObject> object);

    // Failure for an unknown handle, or one of another type than expected.
    PdeObject& get(PDEObject handle) const;
    template <class T>
    T& get(PDEObject handle, PDEType expected) const
    {
        return static_cast<T&>(ofType(handle, expected));
    }
    // Failure unless the object is an element of a content.
    PdeObject& element(PDEObject handle) const;

    void acquire(PDEObject handle);
    // Drops a reference; an object that loses its last one goes, and gives
    // up the references it held.
    void release(PDEObject handle);

private:
    PdeObject& ofType(PDEObject handle, PDEType expected) const;

    Registry<PDEObject, PdeObject> m_objects{"page-content object"};
};

} // namespace acrohost
