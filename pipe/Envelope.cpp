/*
 * Turns messages into the bytes of a Bottle envelope and back. Encoding finds the oneof member
 * that fits the content's type, works out the sizes of the two nested fields, then writes their
 * tags and lengths in front of the content in one buffer. Decoding parses the bytes on an arena
 * held by DecodedBottle, and readReply picks the error or the expected member out of a Bottle.
 * Both directions share the envelopeMember lookup, whose cache is guarded by a mutex.
 */
#include "pipe/Envelope.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/message.h>
#include <google/protobuf/wire_format_lite.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

namespace fvpipe {

namespace {

const char kMembers[] = "data";

// The tag of a field that holds a message: its number and the wire type of a
// length-delimited value.
std::uint32_t messageTag(int number)
{
    return google::protobuf::internal::WireFormatLite::MakeTag(
        number, google::protobuf::internal::WireFormatLite::WIRETYPE_LENGTH_DELIMITED);
}

// Adds up tag, length prefix and content. With field number 3 and 200 bytes of content that is 1
// for the tag, 2 for the length, as a varint byte carries 7 bits, and 200: 203 in all.
std::size_t messageFieldSize(int number, std::size_t contentSize)
{
    return google::protobuf::io::CodedOutputStream::VarintSize32(messageTag(number)) +
           google::protobuf::io::CodedOutputStream::VarintSize64(contentSize) + contentSize;
}

// A Bottle with only its field `letter` set, a message of type `envelope`
// with only the member of content's type set: the tag and length of each,
// then the content.
std::optional<std::string> encodeLetter(int letter, const google::protobuf::Descriptor& envelope,
                                        const google::protobuf::Message& content)
{
    const google::protobuf::FieldDescriptor* member = envelopeMember(envelope, *content.GetDescriptor());
    if (!member)
        return std::nullopt;
    // ByteSizeLong also caches the sizes of nested messages, which SerializeWithCachedSizesToArray
    // relies on below, so the content must not change in between.
    const std::size_t contentSize = content.ByteSizeLong();
    const std::size_t envelopeSize = messageFieldSize(member->number(), contentSize);
    using google::protobuf::io::CodedOutputStream;
    // Sized exactly beforehand, because the array writers below check no bounds.
    std::string bytes(messageFieldSize(letter, envelopeSize), '\0');
    auto* target = reinterpret_cast<std::uint8_t*>(bytes.data());
    target = CodedOutputStream::WriteTagToArray(messageTag(letter), target);
    target = CodedOutputStream::WriteVarint64ToArray(envelopeSize, target);
    target = CodedOutputStream::WriteTagToArray(messageTag(member->number()), target);
    target = CodedOutputStream::WriteVarint64ToArray(contentSize, target);
    content.SerializeWithCachedSizesToArray(target);
    return bytes;
}

} // namespace

const google::protobuf::FieldDescriptor* envelopeMember(const google::protobuf::Descriptor& envelope,
                                                        const std::string& typeName)
{
    const google::protobuf::OneofDescriptor* members = envelope.FindOneofByName(kMembers);
    if (!members)
        return nullptr;
    for (int i = 0; i < members->field_count(); ++i) {
        const google::protobuf::FieldDescriptor* member = members->field(i);
        // A member that is not a message has a null message_type.
        if (member->message_type() && member->message_type()->full_name() == typeName)
            return member;
    }
    return nullptr;
}

const google::protobuf::FieldDescriptor* envelopeMember(const google::protobuf::Descriptor& envelope,
                                                        const google::protobuf::Descriptor& type)
{
    using Pair = std::pair<const google::protobuf::Descriptor*, const google::protobuf::Descriptor*>;
    static std::mutex mutex;
    static std::map<Pair, const google::protobuf::FieldDescriptor*> members;
    // Held across both search and insertion; the overload called below takes no lock itself, so it
    // cannot deadlock.
    const std::lock_guard<std::mutex> lock(mutex);
    const auto found = members.find({&envelope, &type});
    if (found != members.end())
        return found->second;
    // A null result is stored too, so a type the envelope cannot carry is searched for only once.
    // The keys are addresses, so both descriptors must stay alive.
    return members.emplace(Pair{&envelope, &type}, envelopeMember(envelope, type.full_name())).first->second;
}

std::optional<std::string> encodeRequest(const google::protobuf::Message& content)
{
    return encodeLetter(Bottle::kRequestFieldNumber, *Bottle_Request::descriptor(), content);
}

std::optional<std::string> encodeResponse(const google::protobuf::Message& content)
{
    return encodeLetter(Bottle::kResponseFieldNumber, *Bottle_Response::descriptor(), content);
}

// An error wins over any member. The pointers returned lead into `reply`, which must outlive their
// use.
ReplyContent readReply(const Bottle& reply, const google::protobuf::Descriptor& expected)
{
    if (!reply.has_response())
        return {};
    const Bottle_Response& response = reply.response();
    if (response.has_error())
        return {&response.error(), nullptr};
    const google::protobuf::FieldDescriptor* member = envelopeMember(*response.GetDescriptor(), expected);
    // The check comes first because GetMessage on an unset field yields a default instance, which
    // would pass for a real answer.
    if (!member || !response.GetReflection()->HasField(response, member))
        return {};
    return {nullptr, &response.GetReflection()->GetMessage(response, member)};
}

std::string encodeBottle(const Bottle& bottle)
{
    return bottle.SerializePartialAsString();
}

DecodedBottle::DecodedBottle(const std::string& bytes)
    : m_arena(firstBlock(m_block, sizeof m_block))
{
    // The arena owns the message, so nothing deletes it; after a failed parse m_bottle stays null
    // and the object tests false.
    Bottle* bottle = google::protobuf::Arena::CreateMessage<Bottle>(&m_arena);
    if (bottle->ParseFromString(bytes))
        m_bottle = bottle;
}

google::protobuf::ArenaOptions DecodedBottle::firstBlock(char* block, std::size_t size)
{
    google::protobuf::ArenaOptions options;
    // The arena does not free this block. m_block is declared before m_arena, so it is still there
    // when the arena is destroyed.
    options.initial_block = block;
    options.initial_block_size = size;
    return options;
}

} // namespace fvpipe
