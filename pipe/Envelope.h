#pragma once

#include "pipe/messages.pb.h"

#include <google/protobuf/arena.h>

#include <cstddef>
#include <optional>
#include <string>

namespace google::protobuf {
class Descriptor;
class FieldDescriptor;
class Message;
} // namespace google::protobuf

namespace fvpipe {

// The member of the "data" oneof of `envelope` (Bottle.Request or
// Bottle.Response) whose message type has the full name `typeName`: the first
// in declaration order, or null when the envelope cannot carry that type.
const google::protobuf::FieldDescriptor* envelopeMember(const google::protobuf::Descriptor& envelope,
                                                        const std::string& typeName);
// The same for the message type itself; looked up once per pair of types, as
// every message that crosses the pipe asks.
const google::protobuf::FieldDescriptor* envelopeMember(const google::protobuf::Descriptor& envelope,
                                                        const google::protobuf::Descriptor& type);

// The bytes of a Bottle whose request (or response) holds `content` in the
// member of its type, the same as encodeBottle gives for that Bottle; nothing
// when the envelope has no member of that type. The content is written
// straight into the bytes, never copied into an envelope first.
std::optional<std::string> encodeRequest(const google::protobuf::Message& content);
std::optional<std::string> encodeResponse(const google::protobuf::Message& content);

// What a reply envelope answers to a request that expects a reply of type
// `expected`: the plug-in's error, or the member of the expected type. Both
// stay null when the envelope holds no response or another member.
struct ReplyContent
{
    const ResponseError* error = nullptr;
    const google::protobuf::Message* member = nullptr;
};
ReplyContent readReply(const Bottle& reply, const google::protobuf::Descriptor& expected);

// One envelope as the bytes of one message. Required fields are not checked
// here: this runtime's checked encoders throw on a gap, while the reader is the
// end that reports it.
std::string encodeBottle(const Bottle& bottle);

// The envelope in one received message, or nothing when the bytes do not
// decode cleanly (truncated, garbled, a required field missing anywhere). It
// is decoded on an arena whose first block is part of this object, so that a
// small message is decoded without a call to the heap per member.
class DecodedBottle
{
public:
    explicit DecodedBottle(const std::string& bytes);

    DecodedBottle(const DecodedBottle&) = delete;
    DecodedBottle& operator=(const DecodedBottle&) = delete;

    explicit operator bool() const { return m_bottle != nullptr; }
    const Bottle& operator*() const { return *m_bottle; }
    const Bottle* operator->() const { return m_bottle; }

private:
    static google::protobuf::ArenaOptions firstBlock(char* block, std::size_t size);

    alignas(std::max_align_t) char m_block[2048];
    google::protobuf::Arena m_arena;
    const Bottle* m_bottle = nullptr;
};

} // namespace fvpipe
