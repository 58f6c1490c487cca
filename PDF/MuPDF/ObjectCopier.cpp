/*
 * Copies a graph of PDF objects by mutual recursion. transferReference turns a source link into an
 * output number and has copyInto fill that object. copyInto passes the resolved object to
 * copyValue, which returns to transferReference for the links it meets inside. The shared object
 * map ends both repeats and cycles, and one depth counter spans links and nested containers.
 * Structure links are set aside by copyDictionary, so resolveDeferredLinks has to run after the
 * last copy, when the map shows which targets came along.
 */
#include "PDF/MuPDF/ObjectCopier.h"

#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/MissingObjects.h"

#include <mupdf/pdf.h>

#include <cstring>
#include <optional>
#include <strings.h>

namespace mupdf {
namespace {

enum class Kind { Indirect, Array, Dictionary, Scalar };

// The link test comes first because MuPDF's array and dictionary tests look through references: a
// link to an array would otherwise count as an array and be copied in place instead of staying a
// shared object.
Kind kindOf(pdf_obj* value)
{
    return guarded([&](fz_context* ctx) {
        if (pdf_is_indirect(ctx, value))
            return Kind::Indirect;
        if (pdf_is_array(ctx, value))
            return Kind::Array;
        if (pdf_is_dict(ctx, value))
            return Kind::Dictionary;
        return Kind::Scalar;
    });
}

// Links that tie an object into a structure (a field's parent, an outline's
// neighbours) and would pull in whole trees.
bool isStructureKey(const char* key)
{
    return std::strcmp(key, "Parent") == 0 || std::strcmp(key, "Prev") == 0 || std::strcmp(key, "First") == 0;
}

} // namespace

// Takes its own reference to the source. The output document and the map are only borrowed, so
// both must outlive the copier.
ObjectCopier::ObjectCopier(pdf_document* target, pdf_document* source, std::map<int, int>& objectMap)
    : m_target(target)
    , m_source(guarded([&](fz_context* ctx) { return pdf_keep_document(ctx, source); }))
    , m_objectMap(objectMap)
{
}

int ObjectCopier::transferReference(pdf_obj* link)
{
    // The depth test precedes the map lookup, so at the limit even an object that was already
    // copied gets no link.
    if (!link || m_depth.exhausted())
        return 0;
    const NestingDepth::Guard deeper(m_depth);
    const int sourceNumber = guarded([&](fz_context* ctx) { return pdf_to_num(ctx, link); });
    // A zero in the map counts as not yet copied.
    const auto known = m_objectMap.find(sourceNumber);
    if (known != m_objectMap.end() && known->second != 0)
        return known->second;

    // Asked before the object is read: a failed read repairs the table, which then has none there.
    const bool held = holdsObject(m_source.get(), sourceNumber);
    enum class Target { Missing, PageNode, Copyable };
    // Type names are compared without regard to case, so "/page" is a page node too. Following a
    // Pages node would bring in the source's other pages through its Kids.
    const Target target = guarded([&](fz_context* ctx) {
        pdf_obj* resolved = pdf_resolve_indirect(ctx, link);
        if (!resolved)
            return Target::Missing;
        pdf_obj* type = pdf_dict_get(ctx, resolved, PDF_NAME(Type));
        if (pdf_is_name(ctx, type) &&
            (strcasecmp(pdf_to_name(ctx, type), "Page") == 0 || strcasecmp(pdf_to_name(ctx, type), "Pages") == 0))
            return Target::PageNode;
        return Target::Copyable;
    });
    // A link to a number the table never had is an ordinary null in PDF and passes unnoted. Only
    // an object that was in the table and still did not resolve counts as unreadable.
    if (target == Target::Missing && held)
        noteUnreadable();
    if (target != Target::Copyable)
        return 0;

    // The number is entered before the copy, so a cycle back to it ends here.
    const int number = guarded([&](fz_context* ctx) { return pdf_create_object(ctx, m_target); });
    // For example, source object 5 links to 7 and 7 links back to 5. If 5 is entered as 12, the
    // copy of 7 finds 12 in the map and links to it without descending again.
    m_objectMap[sourceNumber] = number;
    return copyInto(number, link) ? number : 0;
}

bool ObjectCopier::copyInto(int number, pdf_obj* sourceLink)
{
    struct Source
    {
        pdf_obj* direct;
        int isStream;
    };
    // The stream test is put to the link, not to the resolved dictionary, because stream data
    // belongs to an object number.
    const Source source = guarded([&](fz_context* ctx) {
        return Source{pdf_resolve_indirect(ctx, sourceLink), pdf_is_stream(ctx, sourceLink)};
    });
    ObjHandle copy = copyValue(source.direct);
    pdf_document* target = m_target;
    pdf_obj* value = copy.get();
    // The reserved number gets a value even when the copy came back empty: links made to it during
    // the recursion then read as null. For a stream this also puts the dictionary in place before
    // the data is attached to it.
    guarded([&](fz_context* ctx) { pdf_update_object(ctx, target, number, value ? value : PDF_NULL); });
    if (!source.isStream || !value)
        return value != nullptr;
    fz_buffer* data = nullptr;
    try {
        data = guarded([&](fz_context* ctx) { return pdf_load_raw_stream(ctx, sourceLink); });
    } catch (const Error&) {
        noteUnreadable();
        return false;
    }
    guarded([&](fz_context* ctx) {
        // link is assigned inside fz_try and read in fz_always. Without fz_var a longjmp could
        // leave it with a stale value, and the new reference would leak.
        pdf_obj* link = nullptr;
        fz_var(link);
        fz_try(ctx) {
            link = pdf_new_indirect(ctx, target, number, 0);
            // Still filtered: the copied dictionary keeps its /Filter.
            pdf_update_stream(ctx, target, link, data, 1);
        }
        fz_always(ctx) {
            pdf_drop_obj(ctx, link);
            fz_drop_buffer(ctx, data);
        }
        fz_catch(ctx)
            fz_rethrow(ctx);
    });
    return true;
}

ObjHandle ObjectCopier::copyValue(pdf_obj* value)
{
    pdf_document* target = m_target;
    const Kind kind = kindOf(value);
    // Arrays and dictionaries written inside one another count as levels too:
    // each object may nest them as deep as MuPDF parses, at every link.
    std::optional<NestingDepth::Guard> deeper;
    // The guard sits in an optional outside the branch so that it lasts until the function returns
    // and covers the recursion below. Links take no level here, as transferReference counts them
    // itself.
    if (kind == Kind::Array || kind == Kind::Dictionary) {
        if (m_depth.exhausted())
            return {};
        deeper.emplace(m_depth);
    }
    switch (kind) {
    case Kind::Indirect: {
        const int number = transferReference(value);
        if (number == 0)
            return {};
        return ObjHandle(guarded([&](fz_context* ctx) { return pdf_new_indirect(ctx, target, number, 0); }));
    }
    case Kind::Array: {
        const int length = guarded([&](fz_context* ctx) { return pdf_array_len(ctx, value); });
        ObjHandle array(guarded([&](fz_context* ctx) { return pdf_new_array(ctx, target, length); }));
        for (int i = 0; i < length; ++i) {
            pdf_obj* element = guarded([&](fz_context* ctx) { return pdf_array_get(ctx, value, i); });
            // Array positions carry meaning: leaving b out of [a b c] would move c to index 1.
            ObjHandle copied = copyValue(element);
            // One element that cannot be carried over drops the whole array.
            if (!copied)
                return {};
            pdf_obj* arrayObject = array.get();
            guarded([&](fz_context* ctx) { pdf_array_push(ctx, arrayObject, copied.get()); });
        }
        return array;
    }
    case Kind::Dictionary:
        return copyDictionary(value);
    case Kind::Scalar:
        if (!value)
            return {};
        return ObjHandle(guarded([&](fz_context* ctx) { return pdf_deep_copy_obj(ctx, value); }));
    }
    return {};
}

ObjHandle ObjectCopier::copyDictionary(pdf_obj* dictionary)
{
    pdf_document* target = m_target;
    const int length = guarded([&](fz_context* ctx) { return pdf_dict_len(ctx, dictionary); });
    ObjHandle copy(guarded([&](fz_context* ctx) { return pdf_new_dict(ctx, target, length); }));
    pdf_obj* copyObject = copy.get();
    for (int i = 0; i < length; ++i) {
        struct Entry
        {
            pdf_obj* key;
            pdf_obj* value;
            int isIndirect;
        };
        // Key and value are borrowed from the source dictionary and are not dropped here.
        const Entry entry = guarded([&](fz_context* ctx) {
            pdf_obj* v = pdf_dict_get_val(ctx, dictionary, i);
            return Entry{pdf_dict_get_key(ctx, dictionary, i), v, pdf_is_indirect(ctx, v)};
        });
        const char* key = guarded([&](fz_context* ctx) { return pdf_to_name(ctx, entry.key); });
        // Only links are deferred. A direct value under one of these keys, such as the number in
        // "/First 10", is copied like any other entry.
        if (isStructureKey(key) && entry.isIndirect) {
            const int sourceNumber = guarded([&](fz_context* ctx) { return pdf_to_num(ctx, entry.value); });
            // The extra references keep the unfinished copy and its key alive beyond this call.
            // MuPDF stores the same dictionary object in the output, so the entry put in later
            // shows up there.
            ObjHandle keptDictionary(guarded([&](fz_context* ctx) { return pdf_keep_obj(ctx, copyObject); }));
            ObjHandle keptKey(guarded([&](fz_context* ctx) { return pdf_keep_obj(ctx, entry.key); }));
            m_deferred.push_back({std::move(keptDictionary), std::move(keptKey), sourceNumber});
            continue;
        }
        // An entry that cannot be carried over is left out.
        ObjHandle value = copyValue(entry.value);
        if (value)
            guarded([&](fz_context* ctx) { pdf_dict_put(ctx, copyObject, entry.key, value.get()); });
    }
    return copy;
}

// Direct values and links to numbers absent from the table answer true, since neither means that
// data was lost.
bool ObjectCopier::readable(pdf_obj* value)
{
    struct Link
    {
        bool indirect;
        int number;
    };
    const Link link = guarded([&](fz_context* ctx) {
        return Link{pdf_is_indirect(ctx, value) != 0, pdf_to_num(ctx, value)};
    });
    // Asked before the object is read: a failed read repairs the table, which then has none there.
    if (!link.indirect || !holdsObject(m_source.get(), link.number))
        return true;
    if (guarded([&](fz_context* ctx) { return pdf_resolve_indirect(ctx, value); }))
        return true;
    noteUnreadable();
    return false;
}

void ObjectCopier::resolveDeferredLinks()
{
    pdf_document* target = m_target;
    for (const DeferredLink& link : m_deferred) {
        // The map also holds what earlier copiers brought over from this source, so such targets
        // are linked too. For a target without a number nothing needs removing, as copyDictionary
        // never put the entry in.
        const auto copied = m_objectMap.find(link.sourceNumber);
        if (copied == m_objectMap.end() || copied->second == 0)
            continue;
        const int number = copied->second;
        guarded([&](fz_context* ctx) {
            pdf_obj* reference = pdf_new_indirect(ctx, target, number, 0);
            fz_try(ctx)
                pdf_dict_put(ctx, link.dictionary.get(), link.key.get(), reference);
            fz_always(ctx)
                pdf_drop_obj(ctx, reference);
            fz_catch(ctx)
                fz_rethrow(ctx);
        });
    }
    m_deferred.clear();
}

} // namespace mupdf
