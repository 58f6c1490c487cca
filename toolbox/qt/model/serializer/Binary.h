#pragma once

#include "toolbox/qt/model/serializer/ISerializer.h"

namespace toolbox::qt::model::serializer {

// The data-stream form of a document map, in the layout Qt gives a QVariantMap.
class Binary : public ISerializer
{
public:
    // Maps and lists nested deeper than this are refused on reading.
    static constexpr int maximumDepth = 256;

    using ISerializer::ISerializer;

    // Throws toolbox::error::exception on data that is no stored map.
    QVariantMap deserialize(QIODevice* device) const override;
    // Throws toolbox::error::exception when a value has no data-stream form or
    // the device refuses the bytes.
    void serialize(const QVariantMap& map, QIODevice* device) const override;
};

} // namespace toolbox::qt::model::serializer
