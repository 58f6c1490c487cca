/*
 * Builds Cos objects from pipe variants by recursion. processVariantValue chooses the kind of
 * object, while the operator it is given stands for the place the result goes to: a dictionary
 * entry, an array, or a result handed back to the caller. An operator also carries a pending
 * state, direct or indirect, which a Reference sets to indirect and which the next list or map
 * takes for itself.
 */
#include "plugin/AcrobatDataConverter/ToAcrobat.h"

#include "plugin/AcrobatAPI/MemoryStream.h"

#include <stdexcept>

namespace acrobat::converter::to_acrobat {

BaseOperation::BaseOperation(std::shared_ptr<cos::document> document, cos::eCosType pending)
    : m_pending(pending)
    , m_document(std::move(document))
{
}

DictionaryOperator::DictionaryOperator(std::shared_ptr<cos::document> document, cos::dictionary& target,
                                       std::string key)
    : BaseOperation(std::move(document), cos::direct)
    , m_target(target)
    , m_key(std::move(key))
{
}

ArrayOperator::ArrayOperator(std::shared_ptr<cos::document> document, cos::array& target)
    : BaseOperation(std::move(document), cos::direct)
    , m_target(target)
{
}

DocumentOperator::DocumentOperator(std::shared_ptr<cos::document> document, cos::eCosType pending)
    : BaseOperation(std::move(document), pending)
{
}

template <class Operator>
void processVariantValue(Operator& op, const fvpipe::Variant& value)
{
    switch (value.type()) {
    case fvpipe::Variant::Null:
        // A null makes nothing: neither make nor store is called on the operator.
        return;
    case fvpipe::Variant::Bool:
        op.template make<cos::number>(value.bool_() ? 1 : 0);
        return;
    case fvpipe::Variant::Int32:
        op.template make<cos::number>(int(value.int32()));
        return;
    case fvpipe::Variant::Double:
        op.template make<cos::number>(float(value.double_()));
        return;
    case fvpipe::Variant::String:
        op.template make<cos::string>(value.string());
        return;
    case fvpipe::Variant::PdfName:
        op.template make<cos::name>(value.string());
        return;
    case fvpipe::Variant::List: {
        const auto array = op.template make<cos::array>(op.pending());
        // The pending state applies to this array alone. For a Reference to a List, the array is
        // made indirect, the state returns to direct, and the elements start as direct through an
        // operator of their own.
        op.setPending(cos::direct);
        ArrayOperator elements(op.document(), *array);
        for (const fvpipe::Variant& element : value.list().values())
            processVariantValue(elements, element);
        return;
    }
    case fvpipe::Variant::Map: {
        const auto dictionary = op.template make<cos::dictionary>(op.pending());
        op.setPending(cos::direct);
        convertDictionaryContent(op.document(), *dictionary, value.map());
        return;
    }
    case fvpipe::Variant::Stream:
        op.store(convertStream(op.document(), value.stream()));
        return;
    case fvpipe::Variant::Reference:
        // A Reference creates no object itself; it only marks the operator and converts the value
        // it holds with that same operator.
        op.setPending(cos::indirect);
        processVariantValue(op, value.has_reference() ? value.reference() : fvpipe::Variant());
        return;
    }
    // Each case returns, so only a type without a case gets here.
    throw std::runtime_error("Unsupported fvpipe::Variant type");
}

// The template's body is in this source file, so other files can link only against the operators
// instantiated here.
template void processVariantValue(DictionaryOperator&, const fvpipe::Variant&);
template void processVariantValue(ArrayOperator&, const fvpipe::Variant&);
template void processVariantValue(DocumentOperator&, const fvpipe::Variant&);

std::shared_ptr<cos::dictionary> convertDictionary(const std::shared_ptr<cos::document>& document,
                                                   const fvpipe::VariantMap& map)
{
    const auto dictionary = cos::dictionary::create(document->cosDoc(), cos::direct);
    convertDictionaryContent(document, *dictionary, map);
    return dictionary;
}

void convertDictionaryContent(const std::shared_ptr<cos::document>& document, cos::dictionary& target,
                              const fvpipe::VariantMap& map)
{
    for (const auto& [key, value] : map.data()) {
        // A fresh operator for each entry starts as direct, so an indirect state left by one value
        // cannot reach the next.
        DictionaryOperator entry(document, target, key);
        processVariantValue(entry, value);
    }
}

std::shared_ptr<cos::stream> convertStream(const std::shared_ptr<cos::document>& document, const fvpipe::Stream& stream)
{
    const std::string& bytes = stream.stream();
    // The bytes are not copied; they belong to the message, which outlives data. The host stream
    // is closed when this function returns, after the Cos stream has been created.
    as::stream data(bytes.data(), std::uint32_t(bytes.size()));
    return cos::stream::create(document->cosDoc(), data, *convertDictionary(document, stream.dictionary()));
}

std::shared_ptr<cos::object> convertColorSpace(const std::shared_ptr<cos::document>& document,
                                               const fvpipe::Variant& space)
{
    // Starts as indirect, so a colour space given as a list becomes an indirect array of the
    // document even without a Reference around it, while lists nested in it stay direct.
    DocumentOperator standing(document, cos::indirect);
    processVariantValue(standing, space);
    return standing.result();
}

} // namespace acrobat::converter::to_acrobat
