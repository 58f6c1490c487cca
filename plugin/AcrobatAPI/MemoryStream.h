#pragma once

#include "plugin/sdk/ASTypes.h"

#include <cstdint>

namespace acrobat::as {

// A host memory read stream, closed with the object.
class stream
{
public:
    // An empty stream.
    stream();
    // A stream over bytes that are not copied: they must stay valid while the
    // stream is open.
    stream(const char* bytes, std::uint32_t length);
    ~stream();

    stream(const stream&) = delete;
    stream& operator=(const stream&) = delete;

    ASStm stm() const { return m_stm; }

private:
    ASStm m_stm;
};

} // namespace acrobat::as
