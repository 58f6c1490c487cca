#pragma once

#include "UserInterface/Translation/TranslationData.h"

#include <QByteArray>

namespace utils::translate {

// Parses a translation file (Qt Linguist TS). Throws std::runtime_error
// "Can't parse the XML data of the translation file" for bytes that are no
// XML, nest too deep or declare entities, and "The translation file has
// incorrect format" when the document is no TS. Incomplete contexts and
// messages are skipped.
tsdata readTs(const QByteArray& bytes);

// The translation file of the data: UTF-8, no source locations, unfinished
// entries marked. Reading it back gives the same data.
QByteArray writeTs(const tsdata& data);

} // namespace utils::translate
