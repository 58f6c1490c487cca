/*
 * Turns a Cos object and what it holds into a tree of wire values by mutual recursion: convert
 * makes scalars itself and hands containers to containerValue, which comes back to convert for
 * array elements and, through addEntries, for dictionary entries. One Path goes by reference
 * through the whole descent, so that a cycle ends in a Null and too deep a nesting in an
 * exception. Each call from outside begins with an empty Path.
 */
#include "plugin/AcrobatDataConverter/ToFvpipe.h"

#include "plugin/AcrobatAPI/CosArray.h"
#include "plugin/AcrobatAPI/Nesting.h"

#include <cstdint>
#include <set>
#include <sstream>
#include <stdexcept>

namespace acrobat::converter::to_fvpipe {
namespace {

// The containers the conversion is inside of.
struct Path
{
    std::set<std::uint32_t> indirect;
    int depth = 0;
};

// The cosId of a direct object. Direct objects share it, so putting it in the set would make a
// direct container inside another look like a cycle.
constexpr std::uint32_t kDirect = 0xFFFFFFFF;

fvpipe::Variant convert(const cos::object& object, Path& path);

void addEntries(fvpipe::VariantMap& target, const cos::dictionary& dictionary, Path& path)
{
    for (const std::string& key : *dictionary.fetchKeys()) {
        // A key already in the target wins, and its value in the dictionary is not even fetched.
        if (target.data().count(key) > 0)
            continue;
        // A key without an object still gets an entry, a default Variant.
        const std::shared_ptr<cos::object> value = dictionary.cosObjForKey(key);
        (*target.mutable_data())[key] = value ? convert(*value, path) : fvpipe::Variant();
    }
}

fvpipe::Stream streamOf(const cos::stream& stream, Path& path)
{
    std::ostringstream data;
    stream.readRawBytes(data);
    fvpipe::Stream result;
    result.set_stream(data.str());
    addEntries(*result.mutable_dictionary(), *stream.dictionary(), path);
    auto& entries = *result.mutable_dictionary()->mutable_data();
    entries.erase("Filter");
    entries.erase("DecodeParms");
    // The dictionary's own Length is replaced, or added if absent, by the size of the bytes in
    // this message: 120 bytes read give 120, whatever the dictionary said.
    fvpipe::Variant& length = entries["Length"];
    length.set_type(fvpipe::Variant::Int32);
    length.set_int32(std::int32_t(result.stream().size()));
    return result;
}

fvpipe::Variant typed(fvpipe::Variant::eType type)
{
    fvpipe::Variant result;
    result.set_type(type);
    return result;
}

fvpipe::Variant containerValue(const cos::object& object, Path& path)
{
    switch (object.type()) {
    case CosDict: {
        fvpipe::Variant result = typed(fvpipe::Variant::Map);
        addEntries(*result.mutable_map(), cos::dictionary(object.cosObject(), true), path);
        return result;
    }
    case CosArray: {
        fvpipe::Variant result = typed(fvpipe::Variant::List);
        const cos::array array(object.cosObject(), true);
        // An empty array never reaches mutable_list, so the type set by typed is what marks the
        // value as a List.
        for (int i = 0; i < array.size(); ++i)
            *result.mutable_list()->add_values() = convert(cos::object(array.cosObjAt(i), true), path);
        return result;
    }
    default: {
        fvpipe::Variant result = typed(fvpipe::Variant::Stream);
        *result.mutable_stream() = streamOf(cos::stream(object.cosObject(), true), path);
        return result;
    }
    }
}

// A container is entered only when it is not on the path already.
fvpipe::Variant convert(const cos::object& object, Path& path)
{
    const CosType type = object.type();
    switch (type) {
    case CosNull:
        return typed(fvpipe::Variant::Null);
    case CosInteger: {
        fvpipe::Variant result = typed(fvpipe::Variant::Int32);
        result.set_int32(cos::number(object.cosObject(), true).integer());
        return result;
    }
    case CosReal: {
        fvpipe::Variant result = typed(fvpipe::Variant::Double);
        result.set_double_(cos::number(object.cosObject(), true).real());
        return result;
    }
    case CosBoolean: {
        fvpipe::Variant result = typed(fvpipe::Variant::Bool);
        result.set_bool_(cos::number(object.cosObject(), true).integer() != 0);
        return result;
    }
    case CosName: {
        fvpipe::Variant result = typed(fvpipe::Variant::PdfName);
        result.set_string(cos::name(object.cosObject(), true).str());
        return result;
    }
    case CosString: {
        fvpipe::Variant result = typed(fvpipe::Variant::String);
        result.set_string(cos::string(object.cosObject()).str());
        return result;
    }
    case CosDict:
    case CosArray:
    case CosStream: {
        if (path.depth >= kMaxNesting)
            throw std::runtime_error("The objects to convert nest too deeply.");
        const std::uint32_t number = object.cosId();
        // Only an id still open gives a Null: when object 7 holds object 9 and that refers back to
        // 7, the inner 7 becomes a Null.
        if (number != kDirect && !path.indirect.insert(number).second)
            return typed(fvpipe::Variant::Null);
        const Deeper deeper(path.depth);
        fvpipe::Variant result = containerValue(object, path);
        // Closing the container lets the same object be converted in full elsewhere: one
        // dictionary under two keys appears twice in the result. For a direct object this erases
        // nothing, as kDirect was never inserted.
        path.indirect.erase(number);
        return result;
    }
    default:
        throw std::runtime_error("Unsupported CosObj type '" + std::to_string(type) + "'");
    }
}

} // namespace

fvpipe::Variant processObject(const cos::object& object)
{
    Path path;
    return convert(object, path);
}

void convertMap(fvpipe::VariantMap& target, const cos::dictionary& dictionary)
{
    // The dictionary itself is not put on the path, so an entry that leads back to it is expanded
    // once before the next meeting yields a Null.
    Path path;
    addEntries(target, dictionary, path);
}

fvpipe::Stream convertStream(const cos::stream& stream)
{
    Path path;
    return streamOf(stream, path);
}

fvpipe::Variant convertColorSpace(const ColorSpace& space)
{
    return processObject(cos::object(space.getCosObj(), true));
}

fvpipe::Color convertColor(const Color& color)
{
    fvpipe::Color result;
    *result.mutable_space() = convertColorSpace(*color.colorSpace());
    for (const double component : color.components())
        result.add_components(component);
    return result;
}

} // namespace acrobat::converter::to_fvpipe
