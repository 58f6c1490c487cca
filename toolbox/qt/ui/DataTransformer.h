#pragma once

#include <QVariant>

#include <memory>

namespace toolbox::qt::ui {

// Converts a value between the model's type and the interface's type; the
// base passes it through unchanged.
class DataTransformer
{
public:
    virtual ~DataTransformer() = default;
    virtual QVariant toInterface(const QVariant& value) const { return value; }
    virtual QVariant toModel(const QVariant& value) const { return value; }
};

using DataTransformerPtr = std::shared_ptr<DataTransformer>;

// A length shown as a number in the user's current unit. Typing a number
// stores a length holding that one figure.
template <typename T>
class DataTransformer_CurrentUnits : public DataTransformer
{
public:
    QVariant toInterface(const QVariant& value) const override;
    QVariant toModel(const QVariant& value) const override;
};

} // namespace toolbox::qt::ui
