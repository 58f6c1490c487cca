#include "pipe/Envelope.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <map>
#include <mutex>
#include <utility>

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

const google::protobuf::FieldDescriptor* envelopeMember(const google::protobuf::Descriptor& envelope,
                                                        const google::protobuf::Descriptor& type)
{
    using Pair = std::pair<const google::protobuf::Descriptor*, const google::protobuf::Descriptor*>;
    static std::mutex mutex;
    static std::map<Pair, const google::protobuf::FieldDescriptor*> members;
    const std::lock_guard<std::mutex> lock(mutex);
    const auto found = members.find({&envelope, &type});
    if (found != members.end())
        return found->second;
    return members.emplace(Pair{&envelope, &type}, envelopeMember(envelope, type.full_name())).first->second;
}

bool putIntoEnvelope(google::protobuf::Message& envelope, const google::protobuf::Message& content)
{
    const google::protobuf::FieldDescriptor* member =
        envelopeMember(*envelope.GetDescriptor(), *content.GetDescriptor());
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
    const google::protobuf::FieldDescriptor* member = envelopeMember(*response.GetDescriptor(), expected);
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
