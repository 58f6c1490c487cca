/*
 * Opens memory streams over a plug-in's bytes, reads them in whole items and closes them, with the
 * host state owning each stream between calls.
 */
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/tables/Api.h"

namespace acrohost::api {

ASStm ASMemStmRdOpen(const char* data, ASUns32 length)
{
    if (!data && length > 0)
        throw Failure("A memory stream needs its bytes.");
    return hostState().streams.add(std::make_unique<MemoryReadStream>(data, length));
}

ASTArraySize ASStmRead(char* buffer, ASTArraySize itemSize, ASTArraySize itemCount, ASStm stm)
{
    ReadStream& stream = hostState().streams.get(stm);
    if (itemSize <= 0 || itemCount < 0 || (!buffer && itemCount > 0))
        throw Failure("Bad arguments for reading a stream.");
    const std::size_t wanted = std::size_t(itemSize) * std::size_t(itemCount);
    std::size_t total = 0;
    // One read may return fewer bytes than asked for, so reading goes on until a read gives none.
    while (total < wanted) {
        const std::size_t count = stream.read(buffer + total, wanted - total);
        if (count == 0)
            break;
        total += count;
    }
    // Counts complete items: 10 bytes read at item size 4 return 2.
    return static_cast<ASTArraySize>(total / std::size_t(itemSize));
}

void ASStmClose(ASStm stm)
{
    hostState().streams.take(stm);
}

} // namespace acrohost::api
