/*
 * Sends each generator through the whole path: its settings are encoded, drawn into a PDF,
 * rendered, and decoded with hints for the expected format. The rendering needs the module size,
 * which is derived from the symbol's total width and its module count. Where a size is set by
 * hand, the module count is checked first, so the round trip is known to use that size.
 */
#include "barcodes/Generators/AztecCodeGenerator.h"
#include "barcodes/Generators/PDF417Generator.h"
#include "barcodes/Generators/QREPCGenerator.h"
#include "barcodes/Generators/QRVCardGenerator.h"
#include "barcodes/Generators/QRWiFiGenerator.h"

#include "tests/barcodes/support/Decoding.h"
#include "tests/barcodes/support/PdfRendering.h"

#include <gtest/gtest.h>

// Aztec, PDF417 and the QR payload kinds drawn into a PDF through the engine
// read back as exactly the bytes they encode.
using namespace BarcodesLib;
using namespace BarcodesTest;
using ZXing::BarcodeFormat;

namespace {

// The total width is a setting and the module count depends on the content, so the module size has
// to be worked out for each symbol. A symbol 40 wide with 20 modules has modules of 2.
template <class Kind>
double moduleOf(const Kind& generator)
{
    return generator.symbolWidth() / generator.make().width;
}

// The optional is empty when there is no decoded text, and an empty one compares unequal to any
// string, so such a failure shows up in EXPECT_EQ.
template <class Kind>
std::optional<std::string> readBack(const Kind& generator, BarcodeFormat format)
{
    return decodedBytes(renderThroughPdf(generator, moduleOf(generator)), hintsFor(format));
}

} // namespace

TEST(PayloadRendering, Aztec)
{
    AztecCodeGenerator automatic;
    automatic.setMainText("Folvane job 4711, sheet 3 of 12: front\nsecond line");
    EXPECT_EQ(readBack(automatic, BarcodeFormat::Aztec), automatic.mainText());

    AztecCodeGenerator compact;
    // Automatic setup is switched off so that the size and correction chosen next take effect.
    compact.setAutomaticSetup(false);
    compact.setAdjustSize(1);
    compact.setErrorCorrection(2);
    compact.setMainText("SHEET 3");
    ASSERT_EQ(compact.make().width, 19);
    EXPECT_EQ(readBack(compact, BarcodeFormat::Aztec), "SHEET 3");
}

TEST(PayloadRendering, PDF417)
{
    PDF417Generator automatic;
    automatic.setMainText("Folvane job 4711; 12 sheets, 2 sides");
    EXPECT_EQ(readBack(automatic, BarcodeFormat::PDF417), automatic.mainText());

    PDF417Generator fixed;
    fixed.setAutomaticSetup(false);
    fixed.SetCols(5);
    fixed.setErrorCorrection(4);
    fixed.setMainText("Fixed columns 0123456789");
    // Index 5 means six columns, so the symbol is 171 modules wide.
    ASSERT_EQ(fixed.make().width, 17 * 6 + 69);
    EXPECT_EQ(readBack(fixed, BarcodeFormat::PDF417), "Fixed columns 0123456789");
}

TEST(PayloadRendering, QRPayloads)
{
    QREPCGenerator epc;
    sEPCParameters payment;
    payment.beneficiaryName = "Print Shop";
    payment.iban = "DE89370400440532013000";
    payment.bic = "COBADEFFXXX";
    payment.amount = 12.5;
    payment.remittanceText = "Invoice 4711";
    epc.setEpc(payment);
    // The amount 12.5 is written with two decimals after the currency. The two empty lines are
    // fields that were not set; they must stay, since a reader finds the fields by their position.
    EXPECT_EQ(readBack(epc, BarcodeFormat::QRCode),
              "BCD\n001\n1\nSCT\nCOBADEFFXXX\nPrint Shop\nDE89370400440532013000\nEUR12.50\n\n\nInvoice 4711\n");

    QRVCardGenerator vCard;
    sVCardContent card;
    card.givenName = "Ann";
    card.familyName = "Lee; Jr";
    card.workPhone = "+47 1234";
    vCard.setVCard(card);
    // The semicolon separates the parts of a name, so the one inside the family name is escaped.
    // The full name is put together from both names, and only the phone number that was set gets a
    // line.
    EXPECT_EQ(readBack(vCard, BarcodeFormat::QRCode),
              "BEGIN:VCARD\nVERSION:3.0\nPRODID:-//Quillmoor Ltd//Codeloom//EN\nN:Lee\\; Jr;Ann;;;\n"
              "FN:Ann Lee\\; Jr\nTEL;TYPE=WORK,VOICE:+47 1234\nEND:VCARD");

    QRWiFiGenerator wifi;
    // Security type 3 comes out as WPA2. Quotes and semicolons in the values get a backslash, so
    // they cannot end a field early.
    wifi.setWifi({"Press \"B\"", "s3cret;", 3, true});
    EXPECT_EQ(readBack(wifi, BarcodeFormat::QRCode), "WIFI:S:Press \\\"B\\\";T:WPA2;P:s3cret\\;;H:true;;");
}
