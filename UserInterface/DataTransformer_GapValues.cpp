#include "UserInterface/DataTransformer_GapValues.h"

#include "PDF/Jobs/ModelReaders.h"
#include "app/model/GapValues.h"
#include "basics/Settings.h"

#include <stdexcept>

namespace declarative {

namespace {

toolbox::physical::units::length measurementUnit()
{
    return static_cast<toolbox::physical::units::length>(Settings::instance().measurementUnits());
}

} // namespace

QVariant DataTransformer_GapValues::toInterface(const QVariant& value) const
{
    return pdf::formatGapValues(value.value<app::model::GapValues>(), measurementUnit());
}

QVariant DataTransformer_GapValues::toModel(const QVariant& value) const
{
    try {
        return QVariant::fromValue(app::model::GapValues(value.toString(), measurementUnit()));
    } catch (const std::runtime_error&) {
        return {};
    }
}

} // namespace declarative
