/*
 * Turns host objects into text, either as one short value or as a recursive dump. The dump writes
 * to a stream as it walks, handing scalars to the short form. One set of visited object numbers
 * goes through the recursion, so shared indirect objects print once and cycles end. Direct objects
 * are not tracked, since no reference can lead back to them.
 */
#include "plugin/AcrobatAPI/DebugStrings.h"

#include "plugin/AcrobatAPI/Enumeration.h"
#include "plugin/AcrobatAPI/HostCopy.h"
#include "plugin/sdk/PICalls.h"

#include <cstdio>
#include <functional>
#include <sstream>

namespace acrobat::debug {
namespace {

const char* labelOf(CosType type)
{
    switch (type) {
    case CosInteger:
        return "Integer = ";
    case CosReal:
        return "Real = ";
    case CosBoolean:
        return "Boolean = ";
    case CosName:
        return "Name = ";
    case CosString:
        return "String = ";
    // Null gets no label because its text already names it.
    default:
        return "";
    }
}

} // namespace

std::string CosAsString(CosObj obj)
{
    switch (CosObjGetType(obj)) {
    case CosNull:
        return "Null";
    case CosInteger:
        // Read as 64-bit so that large integers are not cut.
        return std::to_string(CosInteger64Value(obj));
    case CosReal: {
        // Room enough: the largest float has 39 digits before the point, so with sign, point, six
        // decimals and the ending zero it needs 48 characters.
        char text[64];
        std::snprintf(text, sizeof text, "%f", static_cast<double>(CosFloatValue(obj)));
        return text;
    }
    case CosBoolean:
        return CosIntegerValue(obj) ? "true" : "false";
    case CosName:
        return takeHostCopy(CosCopyNameStringValue(obj, nullptr));
    case CosString:
        return takeHostCopy(CosCopyStringValue(obj, nullptr));
    case CosDict:
        return "Dictionary";
    case CosArray:
        return "Array";
    case CosStream:
        return "Stream";
    default:
        return {};
    }
}

std::string CosAsDeepString(CosObj obj)
{
    std::ostringstream out;
    std::set<std::uint32_t> visited;
    print_to_stream(out, "", obj, visited, true);
    return out.str();
}

void print_to_stream(std::ostream& out, const std::string& prefix, CosObj obj, std::set<std::uint32_t>& visited,
                     bool labelled)
{
    // insert gives false in second for a number already seen; the return comes before the prefix,
    // so a skipped object writes nothing at all.
    if (CosObjIsIndirect(obj) && !visited.insert(CosObjGetID(obj)).second)
        return;
    out << prefix;
    const std::string inner = prefix + "  ";
    const CosType type = CosObjGetType(obj);
    switch (type) {
    case CosDict: {
        out << "Dictionary = {\n";
        // The callback casts its client data to exactly this type, so auto would break it. A
        // top-level entry Count with value 3 prints as two blanks, Count, a colon, three blanks
        // and 3, since key and value each write the inner prefix.
        std::function<void(CosObj, CosObj)> entry = [&](CosObj key, CosObj value) {
            print_to_stream(out, inner, key, visited, false);
            out << ": ";
            print_to_stream(out, inner, value, visited, false);
            out << "\n";
        };
        CosObjEnum(obj, &aux::enumerateCosObjWithStdFunction, &entry);
        out << prefix << "\n}";
        break;
    }
    case CosArray: {
        out << "Array = [\n";
        for (ASTArraySize i = 0, count = CosArrayLength(obj); i < count; ++i) {
            print_to_stream(out, inner, CosArrayGet(obj, i), visited, true);
            out << ",\n";
        }
        out << prefix << "\n]";
        break;
    }
    case CosStream:
        out << "Stream = {\n";
        print_to_stream(out, inner, CosStreamDict(obj), visited, true);
        out << prefix << "\n}";
        break;
    default:
        if (labelled)
            out << labelOf(type);
        out << CosAsString(obj);
        break;
    }
}

} // namespace acrobat::debug
