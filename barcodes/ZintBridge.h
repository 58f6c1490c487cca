#pragma once

#include "barcodes/Types.h"

#include <zint.h>

#include <functional>
#include <string>

// Every kind encodes through these: the global lock (barcodes/Mutex.h) held,
// a zint symbol created and set up, the text encoded, the modules copied out.
namespace BarcodesLib {

// Given the symbol and the failing zint result; may change the symbol's
// options and answers true to have the text encoded once more.
using RetryHook = std::function<bool(zint_symbol*, int)>;

// The hook of every kind that never retries.
bool neverRetry(zint_symbol* symbol, int result);

// Encodes the text's bytes (its byte length, so NUL bytes are data) as one
// segment and copies the module rows out. zint's warnings 3 and 4 count as
// success on the first encoding only. Without success there are no rows.
// The caller holds the global lock; the symbol is always deleted.
BarcodeData processSymbol(zint_symbol* symbol, const std::string& text, RetryHook retry);

// The symbol set-up of one encoding. zint's human-readable text stays off.
struct ZintOptions
{
    int symbology = 0;
    int inputMode = DATA_MODE;
    int option1 = 0;
    int option2 = 0;
    int option3 = 0;
    int outputOptions = 0;
    int whitespaceWidth = 0;
    int borderWidth = 0;
};

// The whole sequence under the global lock: create, set up, processSymbol.
BarcodeData encodeSymbol(const ZintOptions& options, const std::string& text, const RetryHook& retry = neverRetry);

// No rows and the given zint result; a kind's answer to an empty text is
// `failedEncoding(ZINT_ERROR_INVALID_DATA)`, without calling zint.
BarcodeData failedEncoding(int zintResult);

// The `Validation::eCode` of a zint result code.
int zint2validationResult(int zintResult);

// The bars of a 2- or 5-digit EAN/UPC add-on; result 6 and no rows for an
// empty text. Takes the global lock itself, so call it after the main
// symbol's encoding has released it.
BarcodeData makeAddonBarcodeData(const std::string& addon);

} // namespace BarcodesLib
