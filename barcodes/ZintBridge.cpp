/*
 * Turns text into rows of modules through zint and maps zint's result codes to validation codes.
 * encodeSymbol takes the lock, creates and configures a symbol, then hands it to processSymbol,
 * which owns it from there. That function encodes, offers one retry through the hook, and copies
 * the rows out before the symbol is deleted. Failures come back as a result code without rows.
 */
#include "barcodes/ZintBridge.h"

#include "barcodes/Mutex.h"
#include "barcodes/Validation.h"

#include <climits>
#include <memory>

namespace BarcodesLib {

namespace {

struct SymbolDeleter
{
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

void copyRows(const zint_symbol& symbol, BarcodeData& data)
{
    data.width = symbol.width;
    data.rows = symbol.rows;
    data.data.reserve(symbol.rows);
    for (int r = 0; r < symbol.rows; ++r) {
        std::vector<bool> row(symbol.width);
        // Eight modules share a byte, lowest bit first: column 10 is bit 2 of byte 1.
        for (int j = 0; j < symbol.width; ++j)
            row[j] = (symbol.encoded_data[r][j / 8] >> (j % 8)) & 1;
        data.data.push_back(std::move(row));
    }
}

} // namespace

BarcodeData failedEncoding(int zintResult)
{
    BarcodeData data;
    data.result = zintResult;
    return data;
}

bool neverRetry(zint_symbol*, int)
{
    return false;
}

BarcodeData processSymbol(zint_symbol* symbolToDelete, const std::string& text, RetryHook retry)
{
    // Ownership is taken before the first return, so every exit below deletes the symbol.
    const std::unique_ptr<zint_symbol, SymbolDeleter> symbol(symbolToDelete);
    if (!symbol)
        return failedEncoding(ZINT_ERROR_MEMORY);
    // The segment's length is an int, so a longer text would not survive the cast.
    if (text.size() > INT_MAX)
        return failedEncoding(ZINT_ERROR_TOO_LONG);

    // zint reads a length of 0 as "up to the NUL", which the empty text's data has.
    zint_seg segment{reinterpret_cast<unsigned char*>(const_cast<char*>(text.data())), static_cast<int>(text.size()),
                     symbol->eci};
    int result = ZBarcode_Encode_Segs(symbol.get(), &segment, 1);
    // Both warnings still leave an encoded symbol. Other warnings stay non-zero and reach the hook
    // like errors.
    if (result == ZINT_WARN_USES_ECI || result == ZINT_WARN_NONCOMPLIANT)
        result = 0;
    if (result != 0) {
        // The hook runs before the symbol is cleared, so it can still inspect the failed attempt.
        if (!retry(symbol.get(), result))
            return failedEncoding(result);
        // zint appends to what a previous encoding left, so a retry starts
        // from an empty symbol; the options stay.
        ZBarcode_Clear(symbol.get());
        result = ZBarcode_Encode_Segs(symbol.get(), &segment, 1);
        if (result != 0)
            return failedEncoding(result);
    }

    BarcodeData data;
    copyRows(*symbol, data);
    return data;
}

BarcodeData encodeSymbol(const ZintOptions& options, const std::string& text, const RetryHook& retry)
{
    // Held until the return value is built, so creating, encoding and deleting the symbol all
    // happen under the lock.
    GlobalLockGuard lock;
    zint_symbol* symbol = ZBarcode_Create();
    // A null symbol skips the set-up and is passed on; processSymbol reports it as a memory error.
    if (symbol) {
        symbol->symbology = options.symbology;
        symbol->input_mode = options.inputMode;
        symbol->whitespace_width = options.whitespaceWidth;
        symbol->border_width = options.borderWidth;
        symbol->output_options = options.outputOptions;
        symbol->option_1 = options.option1;
        symbol->option_2 = options.option2;
        symbol->option_3 = options.option3;
        symbol->show_hrt = 0;
    }
    return processSymbol(symbol, text, retry);
}

int zint2validationResult(int zintResult)
{
    switch (zintResult) {
    case ZINT_WARN_INVALID_OPTION:
        return Validation::OptionRefused;
    // The first encoding stores this warning as 0, so from processSymbol it arrives only after a
    // retry.
    case ZINT_WARN_NONCOMPLIANT:
    case ZINT_ERROR_NONCOMPLIANT:
        return Validation::NotCompliant;
    case ZINT_ERROR_TOO_LONG:
        return Validation::TooLong;
    case ZINT_ERROR_INVALID_DATA:
        return Validation::InvalidCharacter;
    case ZINT_ERROR_INVALID_CHECK:
        return Validation::CheckDigitRefused;
    case ZINT_ERROR_INVALID_OPTION:
        return Validation::OptionRefused;
    case ZINT_ERROR_ENCODING_PROBLEM:
        return Validation::NotEncodable;
    default:
        // Success, the ECI warning and error, and zint's file and memory errors.
        return Validation::Ok;
    }
}

BarcodeData makeAddonBarcodeData(const std::string& addon)
{
    if (addon.empty())
        return failedEncoding(ZINT_ERROR_INVALID_DATA);
    // The options not named here keep their zero defaults, and no retry is made.
    return encodeSymbol({BARCODE_EANX, DATA_MODE}, addon);
}

} // namespace BarcodesLib
