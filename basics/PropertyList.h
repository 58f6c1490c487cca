#pragma once

#include <QString>

// The string under the key in the top-level dictionary of an XML property
// list; empty when the file is unreadable, the key absent or its value no string.
QString propertyListString(const QString& path, const QString& key);
