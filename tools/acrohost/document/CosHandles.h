#pragma once

#include "PDF/MuPDF/Handle.h"
#include "plugin/sdk/CosTypes.h"
#include "tools/acrohost/document/HostDocument.h"

namespace acrohost {

// A Cos handle taken apart. An indirect object is its document and number;
// a direct object is one the document handed out (HostDocument::internDirect).
struct CosTarget
{
    HostDocument* document = nullptr; // null for the null object
    // A reference to an indirect object, or the direct object; borrowed from
    // the document, which keeps both until it closes.
    pdf_obj* object = nullptr;
    bool indirect = false;
    int number = 0; // of an indirect object
};

// Failure for a handle the host never gave out or whose document has closed.
CosTarget resolveCos(CosObj obj);

// The serial of the document the handle belongs to (HostDocument::serial);
// 0 for the null object.
std::uint32_t documentSerialOf(CosObj obj);

// The handle of a value as a container stores it: a reference stands for the
// indirect object, PDF null (or no value) for the null object.
CosObj cosHandle(HostDocument& document, pdf_obj* stored);

// cosHandle in two steps, so that many values can be looked at inside one
// MuPDF frame: what a stored value is, read there, then its handle.
struct StoredValue
{
    bool isNull = true;
    int number = 0; // of an indirect object
    HostDocument::DirectValue direct;
};
StoredValue storedValueOf(fz_context* ctx, pdf_obj* stored);
CosObj cosHandle(HostDocument& document, pdf_obj* stored, const StoredValue& value);

// The handle of the indirect object number of document.
CosObj indirectHandle(const HostDocument& document, int number);

// The handle of a resolved object: the value of an indirect object gives the
// indirect object's handle.
CosObj cosHandleOfResolved(HostDocument& document, pdf_obj* resolved);

// The value behind a target, references followed; borrowed, null for the null
// object and for an indirect object that cannot be loaded.
pdf_obj* resolvedValue(const CosTarget& target);

CosType cosTypeOf(const CosTarget& target);

// The value behind a target (as resolvedValue gives it) and its type (as
// cosTypeOf gives it), found in one step.
struct TypedValue
{
    pdf_obj* value = nullptr;
    CosType type = CosNull;
};
TypedValue typedValueOf(const CosTarget& target);

// Throws Failure "<what> is not <kind>" unless the type is the one expected.
void requireType(CosType type, CosType expected, const char* what);
void requireType(const CosTarget& target, CosType type, const char* what);

// The object to store in a container of document: the reference or the direct
// object itself, PDF null for the null object. Objects never move between
// documents: one of another document is a Failure.
pdf_obj* storableIn(const HostDocument& document, const CosTarget& value);

} // namespace acrohost
