#pragma once

#include "barcodes/Types.h"

#include <string>

// What Code 39 and Code 93 share: the same two character sets (a basic set
// that takes lower case as upper case, and a full-ASCII set), a length
// counted in units, and the empty symbol drawn when zint gives no rows.
namespace BarcodesLib::Code39Family {

// Basic set: digits, upper case, the space and - . $ / + %. Full-ASCII set:
// also lower case and ! " # & ' ( ) * , : ; < > ? ` { | } ~.
bool isBadChar(char c, bool fullASCII);

// 1 for a digit or an upper-case letter, and for a lower-case letter in the
// basic set (which upper-cases it); 2 for anything else.
int sizeOfChar(char c, bool fullASCII);

// Refused characters dropped, or upper-cased in the basic set when that makes
// them accepted; cut where the units of `text` as typed (refused characters
// included) would pass `maxUnits`.
std::string fixedText(const std::string& text, bool fullASCII, int maxUnits);

// A `Validation::eCode` for the kinds' own rules: empty, a refused character
// that upper case does not save, more than `maxUnits`; Ok when they pass.
int validateText(const std::string& text, bool fullASCII, int maxUnits);

// One row of 25 modules: the start/stop pattern, a light module, the pattern
// again; `result` is the failed encoding's.
BarcodeData emptySymbol(int result);

} // namespace BarcodesLib::Code39Family
