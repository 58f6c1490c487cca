#pragma once

#include "pipe/messages.pb.h"
#include "plugin/AcrobatAPI/CosArray.h"
#include "plugin/AcrobatAPI/CosDictionary.h"
#include "plugin/AcrobatAPI/CosDocument.h"
#include "plugin/AcrobatAPI/CosStream.h"

#include <memory>
#include <string>

// Wire values (fvpipe::Variant trees) made Cos objects of a host document.
// Scalars are made direct, a Bool as the integer 1 or 0, a Double narrowed to
// single precision; arrays and dictionaries are made indirect where a
// Reference asks for it; streams are always indirect; a Null is left out.
// std::runtime_error "Unsupported fvpipe::Variant type" for a type outside the
// ten; what was made before stays in the document.
namespace acrobat::converter::to_acrobat {

// What the operators share: the document, and whether the next array or
// dictionary made is indirect. That mark is set by a Reference and cleared
// once an array or dictionary is made.
class BaseOperation
{
public:
    BaseOperation(std::shared_ptr<cos::document> document, cos::eCosType pending);

    const std::shared_ptr<cos::document>& document() const { return m_document; }
    cos::eCosType pending() const { return m_pending; }
    void setPending(cos::eCosType pending) { m_pending = pending; }

private:
    cos::eCosType m_pending;
    std::shared_ptr<cos::document> m_document;
};

// Puts a value under a key of a dictionary.
class DictionaryOperator : public BaseOperation
{
public:
    DictionaryOperator(std::shared_ptr<cos::document> document, cos::dictionary& target, std::string key);

    template <class T, class... Args>
    std::shared_ptr<T> make(Args&&... args)
    {
        return m_target.newObjectForKey<T>(m_key, std::forward<Args>(args)...);
    }
    void store(const std::shared_ptr<cos::object>& value) { m_target.putObjectForKey(m_key, *value); }

private:
    cos::dictionary& m_target;
    const std::string m_key;
};

// Appends values to an array.
class ArrayOperator : public BaseOperation
{
public:
    ArrayOperator(std::shared_ptr<cos::document> document, cos::array& target);

    template <class T, class... Args>
    std::shared_ptr<T> make(Args&&... args)
    {
        return m_target.appendNew<T>(std::forward<Args>(args)...);
    }
    void store(const std::shared_ptr<cos::object>& value) { m_target.append(*value); }

private:
    cos::array& m_target;
};

// Keeps the one object made for a value that stands alone.
class DocumentOperator : public BaseOperation
{
public:
    DocumentOperator(std::shared_ptr<cos::document> document, cos::eCosType pending);

    template <class T, class... Args>
    std::shared_ptr<T> make(Args&&... args)
    {
        auto made = T::create(document()->cosDoc(), std::forward<Args>(args)...);
        m_result = made;
        return made;
    }
    void store(const std::shared_ptr<cos::object>& value) { m_result = value; }

    // Empty when the value was a Null.
    const std::shared_ptr<cos::object>& result() const { return m_result; }

private:
    std::shared_ptr<cos::object> m_result;
};

// A new direct dictionary filled with the map.
std::shared_ptr<cos::dictionary> convertDictionary(const std::shared_ptr<cos::document>& document,
                                                   const fvpipe::VariantMap& map);
void convertDictionaryContent(const std::shared_ptr<cos::document>& document, cos::dictionary& target,
                              const fvpipe::VariantMap& map);
// A new indirect stream whose bytes are taken as already encoded as its
// dictionary's filters say.
std::shared_ptr<cos::stream> convertStream(const std::shared_ptr<cos::document>& document,
                                           const fvpipe::Stream& stream);
// The object describing a colour space: a name direct, an array indirect;
// empty for a Null.
std::shared_ptr<cos::object> convertColorSpace(const std::shared_ptr<cos::document>& document,
                                               const fvpipe::Variant& space);

// Puts one value through the operator: a DictionaryOperator, an
// ArrayOperator or a DocumentOperator.
template <class Operator>
void processVariantValue(Operator& op, const fvpipe::Variant& value);

} // namespace acrobat::converter::to_acrobat
