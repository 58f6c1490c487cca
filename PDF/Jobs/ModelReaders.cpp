/*
 * Reads page geometry out of the document model as plain doubles in points, and renders gap lists
 * as text. The four length readers share one conversion, readLengthPoints, so model units stop
 * here and callers only meet points.
 */
#include "PDF/Jobs/ModelReaders.h"

#include "app/model/DocumentModel.h"

#include <QStringList>

namespace pdf {

RectTemplate<double> contentMargins(const app::model::DocumentModel& model)
{
    return {readLengthPoints(model.contentMarginLeft()), readLengthPoints(model.contentMarginBottom()),
            readLengthPoints(model.contentMarginRight()), readLengthPoints(model.contentMarginTop())};
}

SizeTemplate<double> modelSheetSize(const app::model::DocumentModel& model)
{
    return {readLengthPoints(model.sheetWidth()), readLengthPoints(model.sheetHeight())};
}

SizeTemplate<double> sourcePageSize(const app::model::DocumentModel& model)
{
    // Taken over unconverted: this size is a plain QSizeF and carries no unit of its own.
    const QSizeF size = model.sourcePageSize();
    return {size.width(), size.height()};
}

PointTemplate<double> backsideOffset(const app::model::DocumentModel& model)
{
    // The stored offsets are ignored without duplex, so values left in the model cannot shift a
    // single-sided job.
    if (!model.enableDuplexPrinter())
        return {};
    return {readLengthPoints(model.backsideOffsetHorizontal()), readLengthPoints(model.backsideOffsetVertical())};
}

bool contentQuarterTurned(const app::model::DocumentModel& model)
{
    const app::model::DocumentModel::eContentRotation rotation = model.contentRotation();
    return rotation == app::model::DocumentModel::ContentRotation90 ||
           rotation == app::model::DocumentModel::ContentRotation270;
}

QString formatGapValues(const app::model::GapValues& gaps, toolbox::physical::units::length unit)
{
    const long double factor = toolbox::physical::units::getConversion(gaps.unit, unit);
    QStringList figures;
    // A figure already in the wanted unit skips the multiplication, so no rounding error enters
    // it. 10 mm in points becomes "28.3465"; an empty list gives an empty string.
    for (long double figure : gaps.values)
        figures.append(QString::number(static_cast<double>(gaps.unit == unit ? figure : figure * factor), 'g', 6));
    return figures.join(QLatin1Char(' '));
}

std::string gapsInPoints(const app::model::GapValues& gaps)
{
    return formatGapValues(gaps, toolbox::physical::units::pt).toStdString();
}

} // namespace pdf
