/*
 * Serialises a QVariant tree into a byte string in which a tag letter opens each value and a
 * length or count precedes what varies in size. append chooses the tag from the value's type and
 * calls itself for list items, map entries and the targets of references. Plain maps and stream
 * dictionaries share appendMap. The tags keep types apart even where their contents have the same
 * bytes.
 */
#include "PDF/MuPDF/ExactForm.h"

#include "PDF/Objects/Name.h"
#include "PDF/Objects/Reference.h"
#include "PDF/Objects/Stream.h"

#include <QDataStream>

#include <cstring>

namespace mupdf {
namespace {

// Copies the value's bytes as they lie in memory, so 0.0 and -0.0 give different forms, and forms
// are comparable only between machines of the same byte order.
template <class T>
void appendRaw(std::string& form, T value)
{
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    form.append(bytes, sizeof bytes);
}

// Texts carry their length, so no text runs into what follows it.
void appendText(std::string& form, const QByteArray& text)
{
    appendRaw(form, qint64(text.size()));
    form.append(text.constData(), std::size_t(text.size()));
}

void append(std::string& form, const QVariant& value);

void appendMap(std::string& form, const QVariantMap& map)
{
    form += 'M';
    appendRaw(form, qint64(map.size()));
    // QVariantMap iterates by ascending key, so the order of insertion does not reach the form.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        appendText(form, it.key().toUtf8());
        append(form, it.value());
    }
}

void append(std::string& form, const QVariant& value)
{
    if (pdf::Name::isName(value)) {
        form += 'N';
        appendText(form, pdf::Name::qString(value).toUtf8());
    } else if (pdf::Stream::isStream(value)) {
        const pdf::StreamPtr stream = value.value<pdf::StreamPtr>();
        form += 'S';
        // A null stream gets the same form as one with an empty dictionary and no data.
        appendMap(form, stream ? stream->dictionary() : QVariantMap());
        appendText(form, stream ? stream->data() : QByteArray());
    } else if (pdf::Reference::isReference(value)) {
        // The target's own form follows the tag, so references to equal targets have equal forms.
        form += 'R';
        append(form, pdf::Reference::dereference(value));
    } else {
        switch (value.userType()) {
        case QMetaType::UnknownType:
            form += 'Z';
            break;
        case QMetaType::Bool:
            form += value.toBool() ? 'T' : 'F';
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
            // Both signed widths widen to 64 bits: 5 gives the same bytes from either, while an
            // unsigned 5 differs by its tag.
            form += 'I';
            appendRaw(form, value.toLongLong());
            break;
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            form += 'U';
            appendRaw(form, value.toULongLong());
            break;
        case QMetaType::Float:
            form += 'f';
            appendRaw(form, value.toFloat());
            break;
        case QMetaType::Double:
            form += 'D';
            appendRaw(form, value.toDouble());
            break;
        case QMetaType::QString:
            // The string "AB" becomes P, eight bytes holding the length 2, then A and B.
            form += 'P';
            appendText(form, value.toString().toUtf8());
            break;
        case QMetaType::QByteArray:
            form += 'Y';
            appendText(form, value.toByteArray());
            break;
        case QMetaType::QVariantList: {
            const QVariantList list = value.toList();
            form += 'L';
            appendRaw(form, qint64(list.size()));
            for (const QVariant& item : list)
                append(form, item);
            break;
        }
        case QMetaType::QVariantMap:
            appendMap(form, value.toMap());
            break;
        default: {
            // Not a PDF value; its stream form under its type's name keeps it apart.
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << value;
            form += 'O';
            appendText(form, QByteArray(value.typeName()));
            appendText(form, bytes);
        }
        }
    }
}

} // namespace

std::string exactForm(const QVariant& value)
{
    std::string form;
    append(form, value);
    return form;
}

} // namespace mupdf
