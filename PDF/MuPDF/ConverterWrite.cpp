/*
 * Turns the program's QVariant values into MuPDF objects inside a target document. An operator
 * stands for the place one value goes to: a dictionary key, the end of an array, or a
 * free-standing object of the document. BaseOperator::apply unwraps references and streams,
 * creates the object, puts it in place and then fills it, and filling a container runs new
 * operators on its members, so the recursion follows the nesting of the value. No record is kept
 * of references already written, so a value reached twice is written twice.
 */
#include "PDF/MuPDF/Converter.h"

#include "PDF/MuPDF/Guarded.h"
#include "PDF/Objects/Name.h"
#include "PDF/Objects/Reference.h"

#include <mupdf/pdf.h>

#include <QStringList>

#include <cstring>
#include <stdexcept>

namespace mupdf::converter {
namespace to_mupdf {

// Writes one value at a time to where the derived operator puts it.
class BaseOperator
{
public:
    explicit BaseOperator(pdf_document* target)
        : m_target(target)
    {
    }
    virtual ~BaseOperator() = default;

    // A null value writes nothing: a dictionary then lacks the key, and DocumentOperator's result
    // stays empty.
    void apply(const QVariant& value);

protected:
    // Puts a new object (or a reference to one) where it belongs; the
    // operator's caller keeps its own reference.
    virtual void put(pdf_obj* object) = 0;

    pdf_document* m_target;

private:
    // A new object: made indirect when the reference marker asks for it.
    void place(ObjHandle object);
    ObjHandle make(const QVariant& value);
    void fill(pdf_obj* container, const QVariant& value);

    // Set while the value of a pdf::Reference is applied, and used up by the next object placed.
    // Members of a container go through operators of their own, so the mark does not spread to
    // them.
    bool m_reference = false;
};

class DictionaryOperator : public BaseOperator
{
public:
    DictionaryOperator(pdf_document* target, pdf_obj* dictionary, QByteArray key)
        : BaseOperator(target)
        , m_dictionary(dictionary)
        , m_key(std::move(key))
    {
    }

protected:
    // The dictionary takes its own reference to the object, so the caller may drop its handle
    // afterwards.
    void put(pdf_obj* object) override
    {
        const char* key = m_key.constData();
        guarded([&](fz_context* ctx) { pdf_dict_puts(ctx, m_dictionary, key, object); });
    }

private:
    // Borrowed, so it has to outlive the operator.
    pdf_obj* m_dictionary;
    QByteArray m_key;
};

class ArrayOperator : public BaseOperator
{
public:
    ArrayOperator(pdf_document* target, pdf_obj* array)
        : BaseOperator(target)
        , m_array(array)
    {
    }

protected:
    void put(pdf_obj* object) override
    {
        guarded([&](fz_context* ctx) { pdf_array_push(ctx, m_array, object); });
    }

private:
    pdf_obj* m_array;
};

// Makes the value an indirect object of the target and keeps a reference to it.
class DocumentOperator : public BaseOperator
{
public:
    explicit DocumentOperator(pdf_document* target)
        : BaseOperator(target)
    {
    }

    // Hands over ownership, so a second call returns an empty handle.
    ObjHandle takeResult() { return std::move(m_result); }

protected:
    void put(pdf_obj* object) override
    {
        // Streams and marked references arrive here already indirect and are only kept; adding
        // them again would make an object that merely points to another.
        const bool indirect = guarded([&](fz_context* ctx) { return pdf_is_indirect(ctx, object) != 0; });
        m_result.reset(indirect ? guarded([&](fz_context* ctx) { return pdf_keep_obj(ctx, object); })
                                : guarded([&](fz_context* ctx) { return pdf_add_object(ctx, m_target, object); }));
    }

private:
    ObjHandle m_result;
};

// For a key whose value is a reference to the list [1, 2], the first call sets the mark and calls
// itself with the list. That call makes an empty array, place adds it to the document and puts the
// reference under the key, and fill then pushes 1 and 2 into the array.
void BaseOperator::apply(const QVariant& value)
{
    if (value.isNull())
        return;
    if (pdf::Stream::isStream(value)) {
        // convertStream already returns an indirect object, so a pending mark is dropped rather
        // than used to wrap it once more.
        m_reference = false;
        ObjHandle stream = convertStream(m_target, value.value<pdf::StreamPtr>());
        put(stream.get());
        return;
    }
    if (pdf::Reference::isReference(value)) {
        m_reference = true;
        apply(value.value<pdf::ReferencePtr>()->value());
        // Needed when the inner value is null: apply then returns before place can clear the mark,
        // which would otherwise carry over to this operator's next value.
        m_reference = false;
        return;
    }
    ObjHandle object = make(value);
    // A borrowed pointer for fill. The handle ends inside place, and from then on the container or
    // the document's object table keeps the object alive.
    pdf_obj* made = object.get();
    place(std::move(object));
    fill(made, value);
}

// Makes scalars complete but containers empty; fill adds the members later.
ObjHandle BaseOperator::make(const QVariant& value)
{
    pdf_document* target = m_target;
    if (pdf::Name::isName(value)) {
        const char* text = value.value<pdf::NamePtr>()->str().c_str();
        return ObjHandle(guarded([&](fz_context* ctx) { return pdf_new_name(ctx, text); }));
    }
    switch (value.userType()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::QChar: {
        const int number = value.toInt();
        return ObjHandle(guarded([&](fz_context* ctx) { return pdf_new_int(ctx, number); }));
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const float number = value.toFloat();
        return ObjHandle(guarded([&](fz_context* ctx) { return pdf_new_real(ctx, number); }));
    }
    case QMetaType::QString: {
        const QByteArray bytes = value.toString().toUtf8();
        const char* text = bytes.constData();
        // The string ends at its first zero byte, if it has one.
        const size_t length = strnlen(text, size_t(bytes.size()));
        return ObjHandle(guarded([&](fz_context* ctx) { return pdf_new_string(ctx, text, length); }));
    }
    case QMetaType::QVariantMap:
        // The 8 is only the initial capacity; MuPDF grows the container as needed.
        return ObjHandle(guarded([&](fz_context* ctx) { return pdf_new_dict(ctx, target, 8); }));
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return ObjHandle(guarded([&](fz_context* ctx) { return pdf_new_array(ctx, target, 8); }));
    default:
        // Thrown before this value is put anywhere, but members written earlier stay in their
        // container.
        throw std::runtime_error("Unsupported QVariant type");
    }
}

void BaseOperator::place(ObjHandle object)
{
    if (std::exchange(m_reference, false)) {
        pdf_obj* direct = object.get();
        ObjHandle indirect(guarded([&](fz_context* ctx) { return pdf_add_object(ctx, m_target, direct); }));
        put(indirect.get());
    } else {
        put(object.get());
    }
}

// Containers are filled after they have been put in place; MuPDF shares them.
void BaseOperator::fill(pdf_obj* container, const QVariant& value)
{
    if (value.userType() == QMetaType::QVariantMap) {
        convertDictionary(m_target, container, value.toMap());
    } else if (value.userType() == QMetaType::QVariantList || value.userType() == QMetaType::QStringList) {
        ArrayOperator elements(m_target, container);
        // toList also turns a QStringList into variants, so both kinds of list share this loop.
        for (const QVariant& element : value.toList())
            elements.apply(element);
    }
}

} // namespace to_mupdf

void convertDictionary(pdf_document* target, pdf_obj* dictionary, const QVariantMap& map)
{
    for (auto it = map.begin(); it != map.end(); ++it)
        to_mupdf::DictionaryOperator(target, dictionary, it.key().toUtf8()).apply(it.value());
}

ObjHandle convertStream(pdf_document* target, const pdf::StreamPtr& stream)
{
    const QByteArray& data = stream->data();
    // MuPDF gets a copy of the bytes, so the document does not depend on the stream object
    // afterwards.
    Handle<fz_buffer> buffer(guarded([&](fz_context* ctx) {
        return fz_new_buffer_from_copied_data(ctx, reinterpret_cast<const unsigned char*>(data.constData()),
                                              size_t(data.size()));
    }));
    fz_buffer* bytes = buffer.get();
    // The bytes are stored as they are, filters and all.
    ObjHandle indirect(guarded([&](fz_context* ctx) { return pdf_add_stream(ctx, target, bytes, nullptr, 1); }));
    pdf_obj* ref = indirect.get();
    // Borrowed from the document, which owns the new stream's dictionary; the entries of the
    // source stream, such as its filters, are written straight into it.
    pdf_obj* dictionary = guarded([&](fz_context* ctx) { return pdf_resolve_indirect(ctx, ref); });
    convertDictionary(target, dictionary, stream->dictionary());
    return indirect;
}

// Returns a reference to the colour space as an indirect object, or an empty handle when its data
// is null.
ObjHandle convertColorSpace(pdf_document* target, const pdf::ColorSpacePtr& space)
{
    to_mupdf::DocumentOperator writer(target);
    writer.apply(space->data());
    return writer.takeResult();
}

} // namespace mupdf::converter
