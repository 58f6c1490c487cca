#include "pipe/Envelope.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace fvpipe {

namespace {

const char kMembers[] = "data";

} // namespace

const google::protobuf::FieldDescriptor* envelopeMember(const google::protobuf::Descriptor& envelope,
                                                        const std::string& typeName)
{
    const google::protobuf::OneofDescriptor* members = envelope.FindOneofByName(kMembers);
    if (!members)
        return nullptr;
    for (int i = 0; i < members->field_count(); ++i) {
        const google::protobuf::FieldDescriptor* member = members->field(i);
        if (member->message_type() && member->message_type()->full_name() == typeName)
            return member;
    }
    return nullptr;
}

bool putIntoEnvelope(google::protobuf::Message& envelope, const google::protobuf::Message& content)
{
    const google::protobuf::FieldDescriptor* member = envelopeMember(*envelope.GetDescriptor(), content.GetTypeName());
    if (!member)
        return false;
    envelope.GetReflection()->MutableMessage(&envelope, member)->CopyFrom(content);
    return true;
}

ReplyContent readReply(const Bottle& reply, const google::protobuf::Descriptor& expected)
{
    if (!reply.has_response())
        return {};
    const Bottle_Response& response = reply.response();
    if (response.has_error())
        return {&response.error(), nullptr};
    const google::protobuf::FieldDescriptor* member = envelopeMember(*response.GetDescriptor(), expected.full_name());
    if (!member || !response.GetReflection()->HasField(response, member))
        return {};
    return {nullptr, &response.GetReflection()->GetMessage(response, member)};
}

std::string encodeBottle(const Bottle& bottle)
{
    return bottle.SerializePartialAsString();
}

std::optional<Bottle> decodeBottle(const std::string& bytes)
{
    Bottle bottle;
    if (!bottle.ParseFromString(bytes))
        return std::nullopt;
    return bottle;
}

} // namespace fvpipe
