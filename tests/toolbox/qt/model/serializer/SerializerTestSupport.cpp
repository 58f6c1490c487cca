#include "tests/toolbox/qt/model/serializer/SerializerTestSupport.h"

namespace serializer_test {

namespace {

class RenameStep : public toolbox::qt::model::VersionUpgrader
{
public:
    RenameStep()
        : VersionUpgrader(1, 2)
    {
        mapKey("Root", "oldName", "name");
        mapKey("Root", "type", "type");
    }
};

} // namespace

TestHandler::TestHandler(int current)
    : VersionHandler({std::make_shared<RenameStep>()})
    , m_current(current)
{
}

} // namespace serializer_test
