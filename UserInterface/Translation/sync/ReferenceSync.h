#pragma once

#include "UserInterface/Translation/TranslationData.h"

#include <QDir>
#include <QString>
#include <QStringList>

// Keeps the built-in translation files in line with the texts of the sources:
// `make translations` writes them, a test checks them.
namespace utils::translate::sync {

inline const QString referenceFileName = QStringLiteral("English.ts");

// The built-in translation files in the source tree.
QDir languageFolder(const QString& sourceRoot);

// Every text the sources translate, as the reference holds it: unfinished and
// empty. Runs lupdate over the C++ and QML sources below the root, leaving out
// tests, benchmarks, hidden folders and build trees. Throws std::runtime_error
// when lupdate cannot run or fails.
tsdata scanSources(const QString& lupdate, const QString& sourceRoot);

// "[context] source (disambiguation)" for each message of `data` that `other`
// lacks, one line each.
QStringList messagesMissingFrom(const tsdata& other, const tsdata& data);

} // namespace utils::translate::sync
