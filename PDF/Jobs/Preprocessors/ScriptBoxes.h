#pragma once

#include "PDF/Types/Geometry.h"

#include <QJSValue>

#include <optional>

class QJSEngine;

namespace pdf::preprocessor {

// Boxes as scripts see them: arrays [x0, y0, x1, y1] in points.

// The box held by an array of exactly four finite numbers, corners as given;
// nothing for any other value.
std::optional<RectTemplate<double>> boxFromScript(const QJSValue& value);

QJSValue boxToScript(QJSEngine& engine, const RectTemplate<double>& box);

} // namespace pdf::preprocessor
