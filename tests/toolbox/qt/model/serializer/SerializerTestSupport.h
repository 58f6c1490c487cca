#pragma once

#include "toolbox/qt/model/VersionHandler.h"

#include <QBuffer>

namespace serializer_test {

// Reads "version" as the stored version; renames "oldName" to "name" on the
// way from version 1 to 2.
class TestHandler : public toolbox::qt::model::VersionHandler
{
public:
    explicit TestHandler(int current = 20250405);

    int storedVersion(const QVariantMap& map) const override { return map.value("version").toInt(); }
    int currentVersion() const override { return m_current; }

private:
    int m_current;
};

inline toolbox::qt::model::VersionHandlerPtr handler(int current = 20250405)
{
    return std::make_shared<TestHandler>(current);
}

} // namespace serializer_test
