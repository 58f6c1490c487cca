/*
 * Creates streams from already encoded bytes and reads them back decoded. Creation hands the host
 * the data with a dictionary describing its encoding; reading opens the host's filtered view for
 * the length of one call. The stored length counts encoded bytes, so it need not match the decoded
 * size.
 */
#include "plugin/AcrobatAPI/CosStream.h"

#include "plugin/AcrobatAPI/Release.h"
#include "plugin/sdk/PICalls.h"

namespace acrobat::cos {
namespace {

// The stream's data opened with its filters applied, closed with the object.
class DecodedData
{
public:
    explicit DecodedData(CosObj stream)
        : m_stm(CosStreamOpenStm(stream, cosOpenFiltered))
    {
    }
    ~DecodedData()
    {
        releaseInDestructor([this] { ASStmClose(m_stm); });
    }

    // A copy would close the same host stream twice.
    DecodedData(const DecodedData&) = delete;
    DecodedData& operator=(const DecodedData&) = delete;

    // Items are one byte each, so the count returned is in bytes.
    ASTArraySize read(char* buffer, ASTArraySize length) { return ASStmRead(buffer, 1, length, m_stm); }

private:
    ASStm m_stm;
};

} // namespace

std::shared_ptr<stream> stream::create(CosDoc document, as::stream& data, const std::string& filterName)
{
    const auto attributes = cos::dictionary::create(document, direct);
    attributes->newObjectForKey<name>("Filter", filterName);
    return create(document, data, *attributes);
}

std::shared_ptr<stream> stream::create(CosDoc document, as::stream& data, const cos::dictionary& attributes)
{
    const CosObj made = CosNewStream(document, true, data.stm(), 0, true, attributes.cosObject(), CosNewNull(), -1);
    return std::make_shared<stream>(made, false);
}

std::shared_ptr<cos::dictionary> stream::dictionary() const
{
    return std::make_shared<cos::dictionary>(CosStreamDict(cosObject()), true);
}

ASTCount stream::length() const
{
    return CosStreamLength(cosObject());
}

void stream::readRawBytes(std::ostream& out) const
{
    DecodedData data(cosObject());
    char block[4096];
    // A read giving zero or less ends the loop; a block may come back short, hence count rather
    // than the block size.
    for (ASTArraySize count; (count = data.read(block, sizeof block)) > 0;)
        out.write(block, count);
}

void stream::readRawBytes(std::vector<char>& buffer) const
{
    const ASTCount stored = length();
    buffer.resize(stored > 0 ? static_cast<std::size_t>(stored) : 0);
    DecodedData data(cosObject());
    // Sized by the encoded length: 100 stored bytes that decode to 400 give at most the first 100.
    const ASTArraySize count = buffer.empty() ? 0 : data.read(buffer.data(), static_cast<ASTArraySize>(buffer.size()));
    buffer.resize(static_cast<std::size_t>(count > 0 ? count : 0));
}

} // namespace acrobat::cos
