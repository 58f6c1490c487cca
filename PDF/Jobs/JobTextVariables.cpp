/*
 * Collects the variables that the mark texts of a job can use. The work has two stages:
 * readTextVariableSettings() takes values from the document model, and jobTextVariables() later
 * combines them with the clock, the system locale and the source document and writes everything as
 * text, lengths in the chosen unit.
 */
#include "PDF/Jobs/JobTextVariables.h"

#include "PDF/Jobs/ModelReaders.h"
#include "PDF/Objects/Info.h"
#include "app/model/DocumentModel.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

namespace pdf {

namespace {

namespace units = toolbox::physical::units;

// A plain %1 ignores the locale, so the decimal sign is a point everywhere: 2.5 becomes 2.500.
QString fixed3(double figure)
{
    return QStringLiteral("%1").arg(figure, 0, 'f', 3);
}

// With a factor of 0.5, 72 by 144 points reads 36.000x72.000.
QString sizeText(const SizeTemplate<double>& points, double toUnit)
{
    return QStringLiteral("%1x%2").arg(fixed3(points.width * toUnit), fixed3(points.height * toUnit));
}

} // namespace

TextVariableSettings readTextVariableSettings(const app::model::DocumentModel& model)
{
    TextVariableSettings settings;
    settings.gapsHorizontal = model.gapsHorizontal();
    settings.gapsVertical = model.gapsVertical();
    settings.gridRows = model.gridStepAndRepeatRows();
    settings.gridColumns = model.gridStepAndRepeatColumns();
    // The grid gaps are converted only when jobTextVariables() asks for a unit; page size and
    // margins are already in points.
    settings.gridGapH = model.gridStepAndRepeatGapH();
    settings.gridGapV = model.gridStepAndRepeatGapV();
    settings.pageSize = sourcePageSize(model);
    settings.margins = contentMargins(model);
    return settings;
}

imposition::TextVariables jobTextVariables(const TextVariableSettings& settings, units::length unit)
{
    const double toUnit = static_cast<double>(units::getConversion(units::pt, unit));
    const QLocale locale = QLocale::system();
    // Read once, so that date, longdate and time describe the same moment even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const Info info;
    const QString path = info.documentFilename();

    imposition::TextVariables variables;
    const auto set = [&variables](const char* name, const QString& value) {
        // toStdString() encodes as UTF-8, so file names beyond ASCII keep their characters.
        variables.emplace(name, value.toStdString());
    };
    set("date", locale.toString(now.date(), QLocale::NarrowFormat));
    set("longdate", locale.toString(now.date(), QLocale::LongFormat));
    set("time", locale.toString(now.time(), QLocale::NarrowFormat));
    set("filename", QFileInfo(path).fileName());
    set("filepath", path);
    set("hgaps", formatGapValues(settings.gapsHorizontal, unit));
    set("vgaps", formatGapValues(settings.gapsVertical, unit));
    set("units", QString::fromStdString(units::lengthToString(unit)));
    set("gridrows", QString::number(settings.gridRows));
    set("gridcolumns", QString::number(settings.gridColumns));
    set("gridhgap", fixed3(static_cast<double>(settings.gridGapH.get(unit))));
    set("gridvgap", fixed3(static_cast<double>(settings.gridGapV.get(unit))));
    set("trimsize", sizeText(info.referencePageSize(), toUnit));
    set("pagesize", sizeText(settings.pageSize, toUnit));
    set("lmargin", fixed3(settings.margins.x0 * toUnit));
    set("rmargin", fixed3(settings.margins.x1 * toUnit));
    set("tmargin", fixed3(settings.margins.y1 * toUnit));
    set("bmargin", fixed3(settings.margins.y0 * toUnit));
    return variables;
}

} // namespace pdf
