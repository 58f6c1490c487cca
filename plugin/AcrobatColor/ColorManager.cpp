/*
 * Finds a document's spot colours and turns colour descriptions from the pipe into host colours.
 * The constructor walks the indirect objects and files each Separation array by colorant name.
 * Independently of that, createColor gets its space from getColorSpace, which converts a
 * description on first use and then hands out the same shared ColorSpace. A Separation converted
 * this way is not added to the scanned ones.
 */
#include "plugin/AcrobatColor/ColorManager.h"

#include "plugin/AcrobatAPI/CosArray.h"
#include "plugin/AcrobatAPI/CosDocument.h"
#include "plugin/AcrobatAPI/CosStream.h"
#include "plugin/AcrobatAPI/Enumeration.h"
#include "plugin/AcrobatDataConverter/ToAcrobat.h"
#include "plugin/HostFrame.h"
#include "plugin/sdk/PICalls.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <functional>
#include <stdexcept>

namespace acrobat {
namespace {

// The dictionary of a dictionary or a stream; empty for anything else.
std::shared_ptr<cos::dictionary> dictionaryOf(CosObj object)
{
    switch (CosObjGetType(object)) {
    case CosDict:
        return std::make_shared<cos::dictionary>(object, true);
    case CosStream:
        return cos::stream(object, true).dictionary();
    default:
        return nullptr;
    }
}

// The object's own colour space entry, else its resources' dictionary of them.
std::shared_ptr<cos::object> colorSpacesOf(const cos::dictionary& dictionary)
{
    // The object's own entry wins, and its resources are then not looked at.
    if (std::shared_ptr<cos::object> own = dictionary.cosObjForKey("ColorSpace"))
        return own;
    return dictionary.objectForKeyPath<cos::object>({cos::constants::resources, "ColorSpace"});
}

} // namespace

ColorManager::ColorManager(PDDoc document)
    : m_document(document)
    , m_rgb(ColorSpace::deviceRGB())
    , m_cmyk(ColorSpace::deviceCMYK())
{
    scanSeparationColors();
}

void ColorManager::scanSeparationColors()
{
    const std::function<void(CosObj, CosObj)> visit = [this](CosObj object, CosObj) {
        const std::shared_ptr<cos::dictionary> dictionary = dictionaryOf(object);
        const std::shared_ptr<cos::object> found = dictionary ? colorSpacesOf(*dictionary) : nullptr;
        if (!found)
            return;
        // Not a dictionary, so the entry is itself a colour space; addSeparation ignores it unless
        // it is a Separation array, for example when it is a plain name.
        if (found->type() != CosDict) {
            addSeparation(*found);
            return;
        }
        // A dictionary maps resource names to colour spaces. Its keys are only labels within those
        // resources, so they are not used for filing.
        const cos::dictionary named(found->cosObject(), true);
        for (const std::string& key : *named.fetchKeys()) {
            if (const std::shared_ptr<cos::object> value = named.cosObjForKey(key))
                addSeparation(*value);
        }
    };
    // The visitor is passed by address and has to live until the enumeration returns. The cast is
    // needed because the client data pointer is not const.
    CosDocEnumIndirect(PDDocGetCosDoc(m_document), &aux::enumerateCosObjWithStdFunction,
                       const_cast<std::function<void(CosObj, CosObj)>*>(&visit));
}

// Arrays too short to name a colorant are no Separation.
void ColorManager::addSeparation(CosObj value)
{
    if (CosObjGetType(value) != CosArray)
        return;
    const cos::array array(value, true);
    // The size is checked first so that both elements read here exist. An array [/Separation /Gold
    // /DeviceCMYK function] is filed under "Gold".
    if (array.size() < 2 || array.getStringAt(0) != "Separation")
        return;
    m_separations[array.getStringAt(1)] = std::make_shared<ColorSpace>(value);
}

ColorSpacePtr ColorManager::getKnownSeparation(const std::string& name) const
{
    const auto found = m_separations.find(name);
    return found == m_separations.end() ? nullptr : found->second;
}

std::vector<ColorSpacePtr> ColorManager::separationColors() const
{
    std::vector<ColorSpacePtr> result;
    for (const auto& [name, space] : m_separations)
        result.push_back(space);
    return result;
}

namespace {

// The description's wire bytes with dictionary entries in key order, so that
// equal descriptions give equal bytes.
std::string keyOf(const fvpipe::Variant& description)
{
    std::string bytes;
    {
        // The inner scope matters: the coded stream hands its unused buffer back when destroyed,
        // and only then does bytes have its final content and length.
        google::protobuf::io::StringOutputStream output(&bytes);
        google::protobuf::io::CodedOutputStream coded(&output);
        coded.SetSerializationDeterministic(true);
        description.SerializeToCodedStream(&coded);
    }
    return bytes;
}

} // namespace

ColorSpacePtr ColorManager::getColorSpace(const fvpipe::Variant& description)
{
    const std::string key = keyOf(description);
    const auto known = m_converted.find(key);
    if (known != m_converted.end())
        return known->second;
    ColorSpacePtr converted = convertColorSpace(description);
    // An empty result is not remembered, so a refused description is converted, and reported,
    // again on its next use.
    if (converted->pdeColorSpace())
        m_converted.emplace(key, converted);
    return converted;
}

ColorSpacePtr ColorManager::convertColorSpace(const fvpipe::Variant& description)
{
    const auto document = std::make_shared<cos::document>(PDDocGetCosDoc(m_document));
    const std::shared_ptr<cos::object> made = converter::to_acrobat::convertColorSpace(document, description);
    // A description that yields no object is passed to the host as the Cos null object.
    const CosObj space = made ? made->cosObject() : CosNewNull();
    PDEColorSpace created = nullptr;
    // When the host raises, created stays null and adopting wraps it as an empty colour space. The
    // result is therefore never a null pointer, which getColorSpace and createColor rely on when
    // they dereference it.
    runReportingRaise(
        [&] { created = PDEColorSpaceCreateFromCosObj(&space); }, "PDEColorSpaceCreateFromCosObj failed",
        toolbox::error::caller("ColorSpacePtr acrobat::ColorManager::getColorSpace(const fvpipe::Variant &)",
                               std::this_thread::get_id()),
        toolbox::error::event::show);
    return ColorSpace::adopting(created);
}

// The host's colour value has room for a few components only; more would be
// written past it.
std::shared_ptr<Color> ColorManager::createColor(const fvpipe::Color& color)
{
    ColorSpacePtr space = getColorSpace(color.has_space() ? color.space() : fvpipe::Variant());
    const auto count = std::size_t(color.components_size());
    // Four components pass in DeviceCMYK but throw in DeviceRGB, which has three. Without a colour
    // space only the host's limit applies. A negative component count is taken as 0, so it cannot
    // turn into a huge unsigned limit.
    if (count > Color::maxComponents ||
        (space->pdeColorSpace() && count > std::size_t(std::max(space->componentCount(), 0))))
        throw std::runtime_error("Color has more components than its color space.");
    // Starts at zero, so components the message leaves out stay 0.
    PDEColorValueRec value{};
    for (std::size_t i = 0; i < count; ++i)
        value.color[i] = FloatToASFixed(color.components(int(i)));
    return std::make_shared<Color>(std::move(space), value);
}

} // namespace acrobat
