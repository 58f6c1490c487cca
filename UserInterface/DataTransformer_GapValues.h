#pragma once

#include "toolbox/qt/ui/DataTransformer.h"

namespace declarative {

// A gap list shown as its figures in the unit of the "measurement" setting,
// separated by blanks ("0.19685 0.393701"). Typed text takes that unit unless
// it begins with a unit's name and ";" ("mm;5 10"); text naming an unknown
// unit reads as no value.
class DataTransformer_GapValues : public toolbox::qt::ui::DataTransformer
{
public:
    QVariant toInterface(const QVariant& value) const override;
    QVariant toModel(const QVariant& value) const override;
};

} // namespace declarative
