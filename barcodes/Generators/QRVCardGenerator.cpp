#include "barcodes/Generators/QRVCardGenerator.h"

#include "barcodes/Generators/PayloadText.h"

#include <algorithm>

namespace BarcodesLib {

namespace {

// A text value: so that a ";" or "," cannot split it into parts, and a line
// break cannot start a line of its own.
std::string escaped(const std::string& value)
{
    std::string text;
    for (char c : replaceLineBreaks(value, "\n")) {
        if (c == '\n')
            text += "\\n";
        else if (c == '\\' || c == ';' || c == ',')
            text += {'\\', c};
        else
            text += c;
    }
    return text;
}

// A URL or a phone number is no text value: its ";", "," and backslashes are
// its own, and a reader would keep an escaping backslash. Only a line break,
// which would end the line, becomes a space.
std::string oneLine(const std::string& value)
{
    return replaceLineBreaks(value, " ");
}

std::string nameValue(const sVCardContent& content)
{
    if (content.familyName.empty() && content.givenName.empty() && content.prefix.empty() && content.suffix.empty())
        return "";
    return joinStrings(
        {escaped(content.familyName), escaped(content.givenName), "", escaped(content.prefix), escaped(content.suffix)},
        ";", false);
}

} // namespace

void QRVCardGenerator::setVCard(const sVCardContent& content)
{
    m_vCard = content;
    setMainText(vcardContentToVCard_V3(m_vCard));
}

std::string joinStrings(const std::vector<std::string>& texts, const std::string& separator, bool skipEmpty)
{
    std::string joined;
    bool first = true;
    for (const std::string& text : texts) {
        if (skipEmpty && text.empty())
            continue;
        joined += (first ? "" : separator) + text;
        first = false;
    }
    return joined;
}

std::string formatVCardAddress(const sVCardAddress& address)
{
    const std::vector<std::string> parts{address.poBox,  address.extendedAddress, address.street, address.locality,
                                         address.region, address.postalCode,      address.country};
    if (std::all_of(parts.begin(), parts.end(), [](const std::string& part) { return part.empty(); }))
        return "";
    std::vector<std::string> values;
    for (const std::string& part : parts)
        values.push_back(escaped(part));
    return joinStrings(values, ";", false);
}

std::string vcardContentToVCard_V3(const sVCardContent& content)
{
    const std::vector<std::pair<std::string, std::string>> properties{
        {"N:", nameValue(content)},
        {"FN:", joinStrings({escaped(content.givenName), escaped(content.familyName)}, " ", true)},
        {"ORG:", escaped(content.organization)},
        {"TITLE:", escaped(content.title)},
        {"EMAIL:", escaped(content.email)},
        {"URL:", oneLine(content.url)},
        {"TEL;TYPE=WORK,VOICE:", oneLine(content.workPhone)},
        {"ADR;TYPE=WORK:", formatVCardAddress(content.workAddress)},
        {"TEL;TYPE=HOME,VOICE:", oneLine(content.homePhone)},
        {"ADR;TYPE=HOME:", formatVCardAddress(content.homeAddress)},
    };
    std::vector<std::string> lines{"BEGIN:VCARD", "VERSION:3.0", "PRODID:-//Quillmoor Ltd//Codeloom//EN"};
    for (const auto& [property, value] : properties) {
        if (!value.empty())
            lines.push_back(property + value);
    }
    lines.push_back("END:VCARD");
    return joinStrings(lines, "\n", false);
}

} // namespace BarcodesLib
