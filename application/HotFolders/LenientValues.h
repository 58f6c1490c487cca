#pragma once

#include <QString>
#include <QVariant>

// The readings of a value from a hand-editable JSON file whatever its JSON
// type; null reads as false, the empty text or 0.

// Numbers are true unless 0; texts are false when empty, "0" or "false" in any
// letter case; arrays and objects are false.
bool lenientFlag(const QVariant& value);
// Numbers in their shortest form, flags as "true" or "false"; arrays and
// objects are empty.
QString lenientText(const QVariant& value);
// Numbers rounded half away from zero, texts holding a decimal integer; 0 for
// anything else and for results below 1.
int lenientSeconds(const QVariant& value);
