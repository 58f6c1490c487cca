#pragma once

#include "app/model/DocumentModel.h"
#include "toolbox/units/multi_unit.h"

#include <QByteArray>
#include <QString>

namespace presets_test {

// Makes the model's types known; call before the first document is made.
void registerModelTypes();

toolbox::paper::multi_t millimetres(double figure);

// A preset of a default job with the layout on a sheet of the size, in millimetres.
QByteArray presetWith(app::model::DocumentModel::eLayout layout, double widthMm, double heightMm);

void writeFile(const QString& path, const QByteArray& content);

} // namespace presets_test
