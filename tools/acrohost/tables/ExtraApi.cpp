/*
 * Manages two kinds of host objects that plug-ins know by handle: texts, kept as UTF-8 strings,
 * and cabinets of named booleans. Both live in registries of the host state from their creation
 * until the matching destroy call takes them out.
 */
#include "tools/acrohost/HostMemory.h"
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/tables/Api.h"

namespace acrohost::api {
namespace {

void requireUtf8(ASUnicodeFormat format)
{
    if (format != kUTF8)
        throw Failure("The host supports only UTF-8 texts.");
}

} // namespace

ASText ASTextNew()
{
    return hostState().texts.add(std::make_unique<std::string>());
}

ASText ASTextFromUnicode(const void* text, ASUnicodeFormat format)
{
    requireUtf8(format);
    if (!text)
        throw Failure("A host text needs a text.");
    // Reads up to the first zero byte, so the text must be zero-terminated.
    return hostState().texts.add(std::make_unique<std::string>(static_cast<const char*>(text)));
}

ASUns8* ASTextGetUnicodeCopy(ASText text, ASUnicodeFormat format)
{
    requireUtf8(format);
    const std::string& value = hostState().texts.get(text);
    // The caller gets a copy in host memory, which later changes to the text do not reach.
    return reinterpret_cast<ASUns8*>(hostCopy(value.data(), value.size()));
}

void ASTextDestroy(ASText text)
{
    if (text)
        hostState().texts.take(text);
}

ASCab ASCabNew()
{
    return hostState().cabinets.add(std::make_unique<HostCabinet>());
}

void ASCabPutBool(ASCab cabinet, const char* key, ASBool value)
{
    if (!key)
        throw Failure("A cabinet entry needs a key.");
    // A key used again replaces its earlier value, and any non-zero value counts as true.
    hostState().cabinets.get(cabinet).booleans[key] = value != 0;
}

void ASCabDestroy(ASCab cabinet)
{
    if (cabinet)
        hostState().cabinets.take(cabinet);
}

} // namespace acrohost::api
