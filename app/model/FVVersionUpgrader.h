#pragma once

#include "toolbox/qt/model/VersionUpgrader.h"

#include <QString>

#include <initializer_list>
#include <utility>

namespace app::model {

class FVDocument;

// Base of the application's format upgrade steps: a step that also knows the
// document it upgrades for.
class FVVersionUpgrader : public toolbox::qt::model::VersionUpgrader
{
public:
    FVVersionUpgrader(FVDocument* document, int from, int to);

protected:
    using KeyMapping = std::pair<QString, QString>;

    // Renames each old key of the layer at path to its new key, in the given
    // order, so a repeated old key keeps its last new key. The layer exists
    // afterwards even when no mapping is given.
    void addKeyMappings(const QString& path, std::initializer_list<KeyMapping> mappings);

    FVDocument* document() const { return m_document; }

private:
    FVDocument* m_document;
};

} // namespace app::model
