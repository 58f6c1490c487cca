/*
 * Checks the texts that three QR generators build from records: a payment, a contact card and
 * Wi-Fi credentials. Setting a record formats it into the generator's main text, so the tests
 * compare mainText() after a setter or call the formatting functions directly. Each format has to
 * keep field contents from being taken for separators: the payment payload replaces line breaks
 * with blanks, while the other two put backslashes before special characters. Small helpers split
 * a payload back into lines or parts, so a value can be checked at its position.
 */
#include "barcodes/Generators/QREPCGenerator.h"
#include "barcodes/Generators/QRVCardGenerator.h"
#include "barcodes/Generators/QRWiFiGenerator.h"
#include "barcodes/Validation.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <sstream>

using namespace BarcodesLib;

namespace {

// A text with n line breaks gives n + 1 lines, so "a\n" gives "a" and an empty line. An empty text
// gives no lines at all.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    // getline drops a last empty line.
    if (!text.empty() && text.back() == '\n')
        lines.emplace_back();
    return lines;
}

std::string amountLine(double amount)
{
    sEPCParameters parameters;
    parameters.amount = amount;
    return linesOf(QREPCGenerator::formatEPCParams(parameters)).at(7);
}

// A vCard value's structured parts, split where ";" is not escaped and unescaped.
std::vector<std::string> vCardParts(const std::string& value)
{
    // Starting with one part makes an empty value one empty part, and n bare semicolons give n + 1
    // parts.
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The comparison moves i past the backslash before either result is chosen, so the escaped
        // character is consumed here and a "\;" never reaches the split below. A lone backslash at
        // the end is kept as it is.
        if (value[i] == '\\' && i + 1 < value.size())
            parts.back() += value[++i] == 'n' ? '\n' : value[i];
        else if (value[i] == ';')
            parts.emplace_back();
        else
            parts.back() += value[i];
    }
    return parts;
}

// These are three lines, so the first property of a card is at index 3 of linesOf.
const std::string kCardStart = "BEGIN:VCARD\nVERSION:3.0\nPRODID:-//Quillmoor Ltd//Codeloom//EN\n";

} // namespace

TEST(QREPCGenerator, DefaultPayload)
{
    QREPCGenerator generator;
    // Empty fields keep their line breaks: 11 breaks make the 12 lines, which lets a reader find
    // each field by its position.
    EXPECT_EQ(generator.mainText(), "BCD\n001\n1\nSCT\n\n\n\nEUR1.00\n\n\n\n");
    EXPECT_EQ(linesOf(generator.mainText()).size(), 12u);
    EXPECT_EQ(generator.epc().amount, 1.0);
    EXPECT_EQ(generator.Validate(), Validation::Ok);
    EXPECT_EQ(generator.symbolWidth(), 42);
}

TEST(QREPCGenerator, AmountsInCents)
{
    EXPECT_EQ(amountLine(1.05), "EUR1.05");
    EXPECT_EQ(amountLine(12.5), "EUR12.50");
    EXPECT_EQ(amountLine(0.004), "EUR0.00");
    // As a double, 2.675 lies slightly below its decimal value, yet it has to round up to 268
    // cents.
    EXPECT_EQ(amountLine(2.675), "EUR2.68");
    EXPECT_EQ(amountLine(999999999.99), "EUR999999999.99");
    // Below 0, or no number at all, is written as 0.
    EXPECT_EQ(amountLine(-3), "EUR0.00");
    EXPECT_EQ(amountLine(std::nan("")), "EUR0.00");
    // The value is far beyond long long, where a plain conversion would be undefined, so the
    // result stops at the largest value.
    EXPECT_EQ(QREPCGenerator::amount2cents(1e300), LLONG_MAX);

    EXPECT_EQ(QREPCGenerator::amount2cents(12.345), 1235);
    EXPECT_EQ(QREPCGenerator::cents2amount(1235), 12.35);
}

TEST(QREPCGenerator, FieldsInTheirLines)
{
    QREPCGenerator generator;
    sEPCParameters parameters;
    parameters.beneficiaryName = "Print Shop\r\nSecond floor";
    parameters.iban = "DE89370400440532013000";
    parameters.bic = "COBADEFFXXX";
    parameters.amount = 42.1;
    parameters.purpose = "GDDS";
    parameters.remittanceReference = "RF18539007547034";
    parameters.remittanceText = "Invoice\n4711";
    parameters.information = "Thanks\r";
    generator.setEpc(parameters);

    // A line break inside a field would move every later field a line down.
    const std::vector<std::string> lines = linesOf(generator.mainText());
    // A carriage return with its line feed becomes one blank, and so does either of them alone,
    // even at the end of a field, as in "Thanks ".
    EXPECT_EQ(lines, (std::vector<std::string>{"BCD", "001", "1", "SCT", "COBADEFFXXX", "Print Shop Second floor",
                                               "DE89370400440532013000", "EUR42.10", "GDDS", "RF18539007547034",
                                               "Invoice 4711", "Thanks "}));
    // Only the payload is flattened; the stored record keeps its line breaks.
    EXPECT_EQ(generator.epc().beneficiaryName, "Print Shop\r\nSecond floor");

    // A direct text replaces the payload until the next record; the record stays.
    generator.setMainText("free text");
    EXPECT_EQ(generator.mainText(), "free text");
    EXPECT_EQ(generator.epc().iban, "DE89370400440532013000");
}

TEST(QRVCardGenerator, Lines)
{
    sVCardContent content;
    // Without any name part, both N and FN are left out.
    EXPECT_EQ(vcardContentToVCard_V3(content), kCardStart + "END:VCARD");

    content.givenName = "Ann";
    // N has five parts by position: family, given, additional, prefix, suffix. Empty ones keep
    // their semicolons, whereas FN joins only the filled parts and so has no leading blank.
    EXPECT_EQ(vcardContentToVCard_V3(content), kCardStart + "N:;Ann;;;\nFN:Ann\nEND:VCARD");
    content.familyName = "Lee";
    EXPECT_EQ(vcardContentToVCard_V3(content), kCardStart + "N:Lee;Ann;;;\nFN:Ann Lee\nEND:VCARD");

    sVCardContent address;
    address.workAddress.locality = "Oslo";
    // One filled field is enough for an address line, and all seven parts are written: the town
    // stays fourth, between three semicolons on either side.
    EXPECT_EQ(vcardContentToVCard_V3(address), kCardStart + "ADR;TYPE=WORK:;;;Oslo;;;\nEND:VCARD");

    sVCardContent full;
    full.prefix = "Dr.";
    full.suffix = "PhD";
    full.familyName = "Lee";
    full.email = "ann@example.org";
    full.url = "https://example.org";
    full.organization = "Print Shop";
    full.title = "Planner";
    full.workPhone = "+47 1234";
    full.workAddress = {"PB 7", "Floor 2", "Main St 1", "Oslo", "Oslo", "0150", "Norway"};
    full.homePhone = "+47 5678";
    full.homeAddress.country = "Norway";
    // This field has no line in the card expected below. Prefix and suffix appear in N but not in
    // FN.
    full.reserved = "not written";
    EXPECT_EQ(vcardContentToVCard_V3(full), kCardStart + "N:Lee;;;Dr.;PhD\n"
                                                         "FN:Lee\n"
                                                         "ORG:Print Shop\n"
                                                         "TITLE:Planner\n"
                                                         "EMAIL:ann@example.org\n"
                                                         "URL:https://example.org\n"
                                                         "TEL;TYPE=WORK,VOICE:+47 1234\n"
                                                         "ADR;TYPE=WORK:PB 7;Floor 2;Main St 1;Oslo;Oslo;0150;Norway\n"
                                                         "TEL;TYPE=HOME,VOICE:+47 5678\n"
                                                         "ADR;TYPE=HOME:;;;;;;Norway\n"
                                                         "END:VCARD");
    // An address with no filled part gives an empty string and not six bare semicolons.
    EXPECT_EQ(formatVCardAddress({}), "");
}

TEST(QRVCardGenerator, ValuesAreEscaped)
{
    sVCardContent content;
    content.familyName = "Lee; Ann";
    content.givenName = "Bo, Jr.";
    content.organization = "Print\r\nShop\\Bindery";
    const std::vector<std::string> lines = linesOf(vcardContentToVCard_V3(content));
    // Three header lines, N, FN, ORG and END. A raw line break in the organization would make an
    // eighth.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[3], "N:Lee\\; Ann;Bo\\, Jr.;;;");
    // The name reads back as one family name.
    EXPECT_EQ(vCardParts(lines[3].substr(2)), (std::vector<std::string>{"Lee; Ann", "Bo, Jr.", "", "", ""}));
    EXPECT_EQ(lines[4], "FN:Bo\\, Jr. Lee\\; Ann");
    // The pair "\r\n" turns into one escaped "\n", and the backslash itself is doubled.
    EXPECT_EQ(lines[5], "ORG:Print\\nShop\\\\Bindery");

    sVCardContent address;
    address.homeAddress.street = "Main St 1; back door";
    // The street is the third part, so a bare semicolon in it would push the later parts along.
    EXPECT_EQ(vCardParts(formatVCardAddress(address.homeAddress)).at(2), "Main St 1; back door");
}

// Web addresses and phone numbers are no text values: a backslash there
// would stay in the address; only a line break goes.
TEST(QRVCardGenerator, UrlAndPhoneValuesAreNotEscaped)
{
    sVCardContent content;
    content.url = "https://example.org/?a=1,2;b\\c";
    content.workPhone = "+47 22,33;ext=4";
    content.homePhone = "+47 55\r\n66";
    // E-mail is escaped as text, so its semicolon gets a backslash while those in the URL and
    // phone values do not.
    content.email = "ann;bo@example.org";
    EXPECT_EQ(vcardContentToVCard_V3(content), kCardStart + "EMAIL:ann\\;bo@example.org\n"
                                                            "URL:https://example.org/?a=1,2;b\\c\n"
                                                            "TEL;TYPE=WORK,VOICE:+47 22,33;ext=4\n"
                                                            "TEL;TYPE=HOME,VOICE:+47 55 66\n"
                                                            "END:VCARD");
}

TEST(QRVCardGenerator, RecordWritesTheMainText)
{
    QRVCardGenerator generator;
    // This generator starts without a sample payload, so it is not valid until a record or text is
    // set.
    EXPECT_EQ(generator.mainText(), "");
    EXPECT_EQ(generator.Validate(), Validation::BadLength);

    sVCardContent content;
    content.givenName = "Ann";
    generator.setVCard(content);
    EXPECT_EQ(generator.mainText(), kCardStart + "N:;Ann;;;\nFN:Ann\nEND:VCARD");
    EXPECT_EQ(generator.vCard().givenName, "Ann");
    EXPECT_EQ(generator.Validate(), Validation::Ok);
}

TEST(QRVCardGenerator, JoinStrings)
{
    // With false, empty items keep their separators, as values read by position need. With true
    // they are dropped along with their separators.
    EXPECT_EQ(joinStrings({"a", "", "b"}, ";", false), "a;;b");
    EXPECT_EQ(joinStrings({"a", "", "b"}, ";", true), "a;b");
    EXPECT_EQ(joinStrings({"", "", ""}, ";", false), ";;");
    EXPECT_EQ(joinStrings({"", ""}, " ", true), "");
    EXPECT_EQ(joinStrings({}, ";", false), "");
}

TEST(QRWiFiGenerator, Payloads)
{
    QRWiFiGenerator generator;
    EXPECT_EQ(generator.mainText(), "WIFI:S:Network Name;T:WPA;P:brimvale;H:false;;");
    EXPECT_EQ(generator.encryptions(), "None,WEP,WPA,WPA2");
    // An index into the list above, counted from 0, so 2 is WPA.
    EXPECT_EQ(generator.wifi().encryption, 2);

    // Encryption 0 is written as "nopass" and the given passphrase is dropped; the P field stays,
    // but empty.
    EXPECT_EQ(QRWiFiGenerator::formatWiFiParams({"Cafe;Bar", "secret", 0, false}),
              "WIFI:S:Cafe\\;Bar;T:nopass;P:;H:false;;");
    EXPECT_EQ(QRWiFiGenerator::formatWiFiParams({"Shop", "a:b", 1, true}), "WIFI:S:Shop;T:WEP;P:a\\:b;H:true;;");
    EXPECT_EQ(QRWiFiGenerator::formatWiFiParams({"Shop", "k", 3, false}), "WIFI:S:Shop;T:WPA2;P:k;H:false;;");
    // The five characters backslash, semicolon, comma, colon and quote each get one backslash; the
    // backslash in the input must not be escaped a second time.
    EXPECT_EQ(QRWiFiGenerator::escapeWiFiText("a\\b;c,d:e\"f"), "a\\\\b\\;c\\,d\\:e\\\"f");

    generator.setWifi({"Press room", "pa;ss", 3, true});
    EXPECT_EQ(generator.mainText(), "WIFI:S:Press room;T:WPA2;P:pa\\;ss;H:true;;");
    EXPECT_EQ(generator.Validate(), Validation::Ok);
}

TEST(QRWiFiGenerator, EncryptionOutsideTheListIsIgnored)
{
    QRWiFiGenerator generator;
    const std::string before = generator.mainText();
    // The valid indexes are 0 to 3, so these lie just outside both ends. The whole record is
    // refused, including its otherwise usable network name.
    for (int encryption : {4, -1}) {
        generator.setWifi({"Other", "x", encryption, true});
        EXPECT_EQ(generator.mainText(), before);
        EXPECT_EQ(generator.wifi().ssid, "Network Name");
    }
    // Written directly, such a record carries no passphrase.
    EXPECT_EQ(QRWiFiGenerator::formatWiFiParams({"Other", "x", 9, false}), "WIFI:S:Other;T:nopass;P:;H:false;;");
}
