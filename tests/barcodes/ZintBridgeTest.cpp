/*
 * Tests the layer that runs zint and copies its result into BarcodeData. Most tests go through a
 * helper that takes the global lock, prepares a zint symbol and hands it to processSymbol with a
 * retry hook; the hook sees the failing result, may change the symbol and says whether to encode
 * again. The tests follow warnings, errors and exceptions along that path, then check the mapping
 * to validation codes and the add-on bars. The last two run many threads against the one
 * process-wide lock.
 */
#include "barcodes/ZintBridge.h"
#include "barcodes/Mutex.h"
#include "barcodes/Validation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

using namespace BarcodesLib;

namespace {

// processSymbol on a symbol set up by `setUp`, under the global lock as the kinds call it.
BarcodeData process(const std::function<void(zint_symbol&)>& setUp, const std::string& text,
                    const RetryHook& retry = neverRetry)
{
    // Declared first, so it is released last, also when processSymbol or the hook throws.
    GlobalLockGuard lock;
    zint_symbol* symbol = ZBarcode_Create();
    // Set before setUp runs, so a set-up could still override it.
    symbol->show_hrt = 0;
    setUp(*symbol);
    // The raw symbol is handed over here; the helper neither reads nor deletes it afterwards.
    return processSymbol(symbol, text, retry);
}

void code39(zint_symbol& symbol)
{
    symbol.symbology = BARCODE_CODE39;
    symbol.input_mode = UNICODE_MODE;
}

// zint answers 4 (not compliant) for a bar height below the standard's minimum.
void code39TooLow(zint_symbol& symbol)
{
    code39(symbol);
    // Without this option zint accepts the height of 1 silently, which the retry test further down
    // relies on.
    symbol.output_options = COMPLIANT_HEIGHT;
    symbol.height = 1;
}

// zint answers 3 (automatic ECI) for a character outside ISO 8859-1.
void dataMatrixUnicode(zint_symbol& symbol)
{
    symbol.symbology = BARCODE_DATAMATRIX;
    symbol.input_mode = UNICODE_MODE;
}

// Two UTF-8 bytes forming one letter outside ISO 8859-1: Code 39 refuses it, Data Matrix encodes
// it with the ECI warning.
const std::string kCyrillic = "\xD0\x96";

} // namespace

TEST(ProcessSymbol, CopiesTheModuleRows)
{
    const BarcodeData data = process(code39, "A");
    EXPECT_EQ(data.result, 0);
    ASSERT_EQ(data.rows, 1);
    ASSERT_EQ(data.data.size(), 1u);
    // Three characters of 12 modules with a one-module gap between them: 3 * 12 + 2 = 38.
    EXPECT_EQ(data.width, 38);
    // Start "*", "A", stop "*": narrow bar, narrow space, wide = 3 modules.
    std::string row;
    for (bool dark : data.data[0])
        row += dark ? '1' : '0';
    EXPECT_EQ(row, "10010110110101101010010110100101101101");
}

TEST(ProcessSymbol, WarningsThreeAndFourSucceedOnTheFirstEncoding)
{
    // On a first encoding the warning is turned into result 0 and the rows are kept, so callers
    // see plain success.
    const BarcodeData eci = process(dataMatrixUnicode, kCyrillic);
    EXPECT_EQ(eci.result, 0);
    EXPECT_EQ(eci.rows, 12);
    EXPECT_EQ(eci.data.size(), 12u);

    const BarcodeData noncompliant = process(code39TooLow, "ABC");
    EXPECT_EQ(noncompliant.result, 0);
    EXPECT_EQ(noncompliant.data.size(), 1u);
}

TEST(ProcessSymbol, WarningsThreeAndFourFailOnARetry)
{
    // The first encoding refuses the text; the hook switches to a set-up that
    // answers with the warning.
    const auto retryAs = [](void (*setUp)(zint_symbol&)) {
        // setUp is captured by value because it is a parameter of the outer lambda and is gone by
        // the time the hook runs. Returning true asks for another encoding.
        return [setUp](zint_symbol* symbol, int result) {
            EXPECT_EQ(result, ZINT_ERROR_INVALID_DATA);
            setUp(*symbol);
            return true;
        };
    };
    const BarcodeData eci = process(code39, kCyrillic, retryAs(dataMatrixUnicode));
    // The same warning that counts as success on a first encoding is now reported as it is, and no
    // rows are copied.
    EXPECT_EQ(eci.result, ZINT_WARN_USES_ECI);
    EXPECT_EQ(eci.rows, 0);
    EXPECT_TRUE(eci.data.empty());

    // Code 39 has no "=", so the first encoding fails. Extended Code 39 can encode it, which
    // leaves the low height as the one thing to warn about.
    const BarcodeData noncompliant = process(code39, "a=b", retryAs([](zint_symbol& symbol) {
                                                 code39TooLow(symbol);
                                                 symbol.symbology = BARCODE_EXCODE39;
                                             }));
    EXPECT_EQ(noncompliant.result, ZINT_WARN_NONCOMPLIANT);
    EXPECT_TRUE(noncompliant.data.empty());
}

TEST(ProcessSymbol, WarningTwoIsAFailure)
{
    int hookCalls = 0;
    const BarcodeData data = process(
        [](zint_symbol& symbol) {
            symbol.symbology = BARCODE_PDF417;
            // PDF417 allows at most 30 data columns, so 31 draws the invalid option warning.
            symbol.option_2 = 31;
        },
        "abc",
        [&](zint_symbol*, int result) {
            ++hookCalls;
            EXPECT_EQ(result, ZINT_WARN_INVALID_OPTION);
            return false;
        });
    // The hook answered false, so there was no second encoding and no second call.
    EXPECT_EQ(hookCalls, 1);
    EXPECT_EQ(data.result, ZINT_WARN_INVALID_OPTION);
    EXPECT_EQ(data.width, 0);
    EXPECT_EQ(data.rows, 0);
    EXPECT_TRUE(data.data.empty());
    EXPECT_EQ(zint2validationResult(data.result), Validation::OptionRefused);
}

TEST(ProcessSymbol, ARetriedSymbolHasOnlyTheRowsOfAFreshEncoding)
{
    // With every warning made an error, the first encoding fails after zint has
    // laid out the row; the hook drops the height check and asks again.
    const auto strict = [](zint_symbol& symbol) {
        // The low height would normally give warning 4; with WARN_FAIL_ALL it arrives in the hook
        // as ZINT_ERROR_NONCOMPLIANT.
        code39TooLow(symbol);
        symbol.warn_level = WARN_FAIL_ALL;
    };
    const BarcodeData retried = process(strict, "ABC", [](zint_symbol* symbol, int result) {
        EXPECT_EQ(result, ZINT_ERROR_NONCOMPLIANT);
        symbol->output_options = 0;
        return true;
    });
    const BarcodeData fresh = process(code39, "ABC");
    EXPECT_EQ(retried.result, 0);
    // Modules left over from the failed attempt would show up as an extra row or as data that
    // differs from the fresh encoding.
    EXPECT_EQ(retried.rows, 1);
    EXPECT_EQ(retried.width, fresh.width);
    EXPECT_EQ(retried.data, fresh.data);
}

TEST(ProcessSymbol, TextBytesGoToZintWithTheirLength)
{
    // A NUL byte is data, not the end of the text.
    const auto dataMatrix = [](zint_symbol& symbol) { symbol.symbology = BARCODE_DATAMATRIX; };
    // The explicit length of 3 is needed: built from the literal alone, the string would stop at
    // the NUL and equal "A".
    EXPECT_NE(process(dataMatrix, std::string("A\0B", 3)).data, process(dataMatrix, "A").data);
    EXPECT_EQ(process(dataMatrix, "").result, ZINT_ERROR_INVALID_DATA);
}

TEST(ProcessSymbol, AnEmptyHookThrowsAndReleasesEverything)
{
    // Code 39 refuses "a=b", so the encoding fails and the hook is reached. Calling an empty
    // std::function throws bad_function_call, which must pass through to the caller.
    EXPECT_THROW(encodeSymbol({BARCODE_CODE39, UNICODE_MODE}, "a=b", RetryHook()), std::bad_function_call);
    EXPECT_THROW(encodeSymbol({BARCODE_CODE39, UNICODE_MODE}, "a=b",
                              [](zint_symbol*, int) -> bool { throw std::runtime_error("hook"); }),
                 std::runtime_error);

    // The lock is free again: another thread encodes.
    auto other = std::async(std::launch::async, [] { return encodeSymbol({BARCODE_CODE39}, "OK").result; });
    // The check needs a second thread, since a recursive lock would let this one in again. The
    // bounded wait records a failure if the lock is still held, where get() alone would just
    // block.
    ASSERT_EQ(other.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_EQ(other.get(), 0);
}

TEST(ZintBridge, ValidationCodesOfZintResults)
{
    // Pairs of zint result and expected validation code. Results without a code of their own give
    // 0, among them 10 to 13 and the out-of-range -1 and 15. Warning 3 also gives 0, but warning 4
    // gives 10, the same as error 14.
    const std::vector<std::pair<int, int>> table{{-1, 0}, {0, 0},  {1, 0},  {2, 8},   {3, 0}, {4, 10},
                                                 {5, 3},  {6, 4},  {7, 7},  {8, 8},   {9, 9}, {10, 0},
                                                 {11, 0}, {12, 0}, {13, 0}, {14, 10}, {15, 0}};
    for (const auto& [zint, validation] : table)
        EXPECT_EQ(zint2validationResult(zint), validation) << "zint result " << zint;
}

TEST(ZintBridge, AddonBars)
{
    const BarcodeData none = makeAddonBarcodeData("");
    EXPECT_EQ(none.result, ZINT_ERROR_INVALID_DATA);
    EXPECT_TRUE(none.data.empty());

    const BarcodeData two = makeAddonBarcodeData("12");
    EXPECT_EQ(two.result, 0);
    EXPECT_EQ(two.rows, 1);
    // A 4-module start, 7 modules a digit and 2 between digits: 4 + 2*7 + 2 = 20, and for five
    // digits 4 + 5*7 + 4*2 = 47.
    EXPECT_EQ(two.width, 20);
    const BarcodeData five = makeAddonBarcodeData("12345");
    EXPECT_EQ(five.rows, 1);
    EXPECT_EQ(five.width, 47);
}

TEST(ZintBridge, EncodingsFromManyThreadsMatchOneThread)
{
    const std::vector<std::string> texts{"https://example.org/sheet/1", "PLATE 7 OF 12", "0123456789", "x"};
    // Four texts in three symbologies give 12 results in a fixed order, so two runs can be
    // compared index by index.
    const auto encodeAll = [&] {
        std::vector<BarcodeData> all;
        for (const std::string& text : texts) {
            all.push_back(encodeSymbol({BARCODE_QRCODE, DATA_MODE, 2}, text));
            all.push_back(encodeSymbol({BARCODE_DATAMATRIX}, text));
            all.push_back(encodeSymbol({BARCODE_CODE128}, text));
        }
        return all;
    };
    // Filled before the first thread starts and only read after that, so the threads can share it
    // without a lock of their own.
    const std::vector<BarcodeData> expected = encodeAll();

    std::vector<std::future<bool>> threads;
    // 16 threads with 20 rounds of 12 encodings each. std::launch::async is needed: the default
    // policy may run the work lazily on the calling thread, and nothing would overlap.
    for (int t = 0; t < 16; ++t) {
        threads.push_back(std::async(std::launch::async, [&] {
            bool same = true;
            for (int round = 0; round < 20; ++round) {
                const std::vector<BarcodeData> got = encodeAll();
                for (std::size_t i = 0; i < got.size(); ++i)
                    same = same && got[i].data == expected[i].data && got[i].width == expected[i].width;
            }
            return same;
        }));
    }
    // Each thread folds its comparisons into one bool, and the assertions run here on the main
    // thread.
    for (auto& thread : threads)
        EXPECT_TRUE(thread.get());
}

TEST(GlobalMutex, OneLockForTheWholeProcess)
{
    // When this test runs by itself, these eight calls may be the first ones and race to set up
    // the mutex; each must still get the same pointer.
    std::vector<std::future<Mutex*>> firstUses;
    for (int t = 0; t < 8; ++t)
        firstUses.push_back(std::async(std::launch::async, getGlobalMutex));
    for (auto& use : firstUses)
        EXPECT_EQ(use.get(), getGlobalMutex());
}
