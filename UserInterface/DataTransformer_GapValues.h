#pragma once

#include "toolbox/qt/ui/DataTransformer.h"

namespace declarative {

// A gap list shown as its figures in the unit of the "measurement" setting,
// separated by blanks ("0.19685 0.393701"). A typed figure is in the unit
// named right after it, with or without a blank ("5mm 1 in"), else in that
// setting's unit or in the unit the text begins with and ";" ("mm;5 10").
// Gaps typed in several units are converted to the latter. Text with a piece
// that is no figure or no unit of ours reads as no value, never as a gap of 0.
class DataTransformer_GapValues : public toolbox::qt::ui::DataTransformer
{
public:
    QVariant toInterface(const QVariant& value) const override;
    QVariant toModel(const QVariant& value) const override;
};

} // namespace declarative
