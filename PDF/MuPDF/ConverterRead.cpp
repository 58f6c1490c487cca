/*
 * Reads MuPDF objects into QVariant values by recursion. Each object is first classified in one
 * guarded call, and the reader then turns these facts into a value without holding MuPDF's error
 * frame while Qt allocates. Arrays, dictionaries and streams go through a common entry that tracks
 * the containers currently open, which is what ends cycles. Each public function uses a fresh
 * reader, so no state passes from one conversion to the next.
 */
#include "PDF/MuPDF/Converter.h"

#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/NestingDepth.h"
#include "PDF/MuPDF/SortedKeys.h"
#include "PDF/Objects/Name.h"
#include "PDF/Objects/Reference.h"

#include <mupdf/pdf.h>

#include <cstring>
#include <unordered_set>

namespace mupdf::converter {
namespace {

enum class Kind { Missing, Boolean, Real, String, Name, Array, Dictionary, Stream, Null, Reference };

// What one object is, read in one guarded step; strings stay owned by MuPDF.
struct Facts
{
    Kind kind;
    // The resolved object, which for a stream is its dictionary; it also identifies a container on
    // the current path.
    pdf_obj* direct;
    int integer;
    float real;
    // Borrowed from the object, so it must be copied before the object can go away.
    const char* text;
    size_t length;
    int count;
};

// `followed` tells whether an indirect object is read as what it points to
// (array elements, dictionary values) or as a reference (the object handed in).
Facts factsOf(pdf_obj* object, bool followed)
{
    return guarded([&](fz_context* ctx) {
        // Missing stays the answer for a null pointer, a reference that resolves to nothing and a
        // type not tested below.
        Facts f{Kind::Missing, nullptr, 0, 0, nullptr, 0, 0};
        if (!object)
            return f;
        if (pdf_is_indirect(ctx, object)) {
            f.direct = pdf_resolve_indirect(ctx, object);
            if (!f.direct)
                return f;
            // The stream test needs the reference, because MuPDF keeps streams under the object
            // number and the resolved object is just a dictionary.
            if (!followed)
                f.kind = Kind::Reference;
            else if (pdf_is_stream(ctx, object))
                f.kind = Kind::Stream;
            else
                object = f.direct;
            // References and streams are settled here; other indirect objects go on to the type
            // tests as their target.
            if (f.kind != Kind::Missing)
                return f;
        }
        f.direct = object;
        if (pdf_is_bool(ctx, object)) {
            f.kind = Kind::Boolean;
            f.integer = pdf_to_bool(ctx, object);
        } else if (pdf_is_int(ctx, object) || pdf_is_real(ctx, object)) {
            // Integers and reals share one kind and come out as single precision, which holds
            // whole numbers exactly up to 16777216.
            f.kind = Kind::Real;
            f.real = pdf_to_real(ctx, object);
        } else if (pdf_is_string(ctx, object)) {
            f.kind = Kind::String;
            f.text = pdf_to_string(ctx, object, &f.length);
        } else if (pdf_is_name(ctx, object)) {
            f.kind = Kind::Name;
            f.text = pdf_to_name(ctx, object);
            f.length = std::strlen(f.text);
        } else if (pdf_is_array(ctx, object)) {
            f.kind = Kind::Array;
            f.count = pdf_array_len(ctx, object);
        } else if (pdf_is_dict(ctx, object)) {
            f.kind = Kind::Dictionary;
        } else if (pdf_is_null(ctx, object)) {
            f.kind = Kind::Null;
        }
        return f;
    });
}

class Reader
{
public:
    QVariant read(pdf_obj* object, bool followed)
    {
        const Facts facts = factsOf(object, followed);
        switch (facts.kind) {
        case Kind::Missing:
        case Kind::Null:
            return QVariant();
        case Kind::Boolean:
            return QVariant(facts.integer != 0);
        case Kind::Real:
            return QVariant(facts.real);
        case Kind::String:
            // The text ends at the first zero byte, so the five bytes a, b, 0, c, d read as "ab".
            return QString::fromUtf8(facts.text, int(strnlen(facts.text, facts.length)));
        case Kind::Name:
            return pdf::Name::variant(pdf::Name(std::string(facts.text, facts.length)));
        case Kind::Reference: {
            // Reads the same object again, now following it. A target that is null or cannot be
            // read gives an invalid value instead of a reference to nothing.
            const QVariant target = read(object, true);
            return target.isValid() ? pdf::Reference::variant(target) : QVariant();
        }
        case Kind::Array:
        case Kind::Dictionary:
        case Kind::Stream:
            return readOnce(object, facts);
        }
        return QVariant();
    }

    QVariantMap readDictionary(pdf_obj* dictionary)
    {
        QVariantMap map;
        for (const auto& [key, value] : sortedEntries(dictionary))
            map.insert(QString::fromStdString(key), readValue(value));
        return map;
    }

    pdf::StreamPtr readStream(pdf_obj* stream, pdf_obj* dictionary)
    {
        // The filters are not applied, so the bytes still agree with the filter entries of the
        // dictionary returned beside them.
        Handle<fz_buffer> buffer(guarded([&](fz_context* ctx) { return pdf_load_raw_stream(ctx, stream); }));
        unsigned char* data = nullptr;
        const size_t length = guarded([&](fz_context* ctx) { return fz_buffer_storage(ctx, buffer.get(), &data); });
        // Copies the bytes, as the buffer is released on return.
        QByteArray bytes(reinterpret_cast<const char*>(data), int(length));
        return std::make_shared<pdf::Stream>(std::move(bytes), readDictionary(dictionary));
    }

private:
    // A value inside an array or dictionary is read with references followed.
    QVariant readValue(pdf_obj* value) { return read(value, true); }

    // Containers are entered once per path, so a cycle ends in an invalid value,
    // and so does nesting deeper than any real file has.
    QVariant readOnce(pdf_obj* object, const Facts& facts)
    {
        // If A holds B and B holds A, the second A is already on the path, so B gets an invalid
        // value in its place. The entry is removed once A is read, so an object shared by two
        // siblings is read in full for both. The depth is tested first, which leaves nothing to
        // remove when it refuses.
        if (m_depth.exhausted() || !m_path.insert(facts.direct).second)
            return QVariant();
        const NestingDepth::Guard deeper(m_depth);
        QVariant result;
        try {
            result = readContainer(object, facts);
        } catch (...) {
            m_path.erase(facts.direct);
            throw;
        }
        m_path.erase(facts.direct);
        return result;
    }

    QVariant readContainer(pdf_obj* object, const Facts& facts)
    {
        switch (facts.kind) {
        case Kind::Array: {
            QVariantList list;
            for (int i = 0; i < facts.count; ++i) {
                pdf_obj* element = guarded([&](fz_context* ctx) { return pdf_array_get(ctx, facts.direct, i); });
                // Unreadable elements are appended as invalid values, so the others keep their
                // index.
                list.append(readValue(element));
            }
            return list;
        }
        case Kind::Dictionary:
            return readDictionary(facts.direct);
        case Kind::Stream:
            // The raw bytes are loaded through the reference, the entries read from the resolved
            // dictionary.
            return pdf::Stream::variant(readStream(object, facts.direct));
        default:
            return QVariant();
        }
    }

    std::unordered_set<pdf_obj*> m_path;
    NestingDepth m_depth;
};

} // namespace

QVariant convertObject(pdf_obj* object)
{
    // Not followed at the top, so an indirect object comes back wrapped as a reference.
    return Reader().read(object, false);
}

QVariantMap convertDictionary(pdf_obj* dictionary)
{
    // Goes through the general read so that the dictionary itself is on the path and an entry
    // leading back to it ends there. A value that is no map gives an empty one.
    const QVariant value = Reader().read(dictionary, true);
    return value.toMap();
}

pdf::StreamPtr convertStream(pdf_obj* stream)
{
    pdf_obj* dictionary = guarded([&](fz_context* ctx) { return pdf_resolve_indirect(ctx, stream); });
    return Reader().readStream(stream, dictionary);
}

pdf::ColorSpacePtr convertColorSpace(pdf_obj* description)
{
    // The result is never a null pointer: a description that cannot be read gives a colour space
    // made from an invalid QVariant.
    return std::make_shared<pdf::ColorSpace>(convertObject(description));
}

} // namespace mupdf::converter
