/*
 * Checks, repairs and encodes a list of GS1 elements by looking up each AI's pattern and handing
 * the data to the pattern functions. Text for printing and for zint comes from one builder that
 * repairs a copy of the data, so the encoded data is repaired even if `Fix` never ran. The stored
 * statuses change only in `setGS1Items` and `Validate`, so after `Fix` they are stale until one of
 * these runs.
 */
#include "barcodes/gs1/GS1Data.h"

#include "barcodes/Validation.h"
#include "barcodes/gs1/AITable.h"
#include "barcodes/gs1/Patterns.h"

namespace BarcodesLib {

int BaseGS1Data::validateElement(const std::string& ai, const std::string& data)
{
    if (ai.empty() && data.empty())
        return Validation::Ok;
    const std::vector<gs1::PatternItem> pattern = gs1::element(ai).pattern;
    // Tested before the empty data, so an unknown AI without data reports the identifier, not the
    // length.
    if (pattern.empty())
        return Validation::UnknownGS1Identifier;
    if (data.empty())
        return Validation::BadLength;
    return gs1::matchPattern(data, pattern);
}

std::string BaseGS1Data::fixElement(const std::string& ai, const std::string& data)
{
    return gs1::fixByPattern(data, gs1::element(ai).pattern);
}

void BaseGS1Data::setGS1Items(const std::vector<GS1Item>& items)
{
    m_items = items;
    for (GS1Item& item : m_items)
        item.status = validateElement(item.ai, item.data);
}

int BaseGS1Data::Validate() const
{
    if (m_items.empty())
        return Validation::Ok;
    // Each element is checked on its own, so the direction is free; finishing this pass before the
    // search below refreshes the elements after a failing one too.
    for (auto item = m_items.rbegin(); item != m_items.rend(); ++item)
        item->status = validateElement(item->ai, item->data);
    for (const GS1Item& item : m_items) {
        if (item.status != Validation::Ok)
            return item.status;
    }
    // Elements with both parts empty pass the loop but add no text, so a list of only those gets
    // its verdict here.
    return zint2validationResult(makeError());
}

void BaseGS1Data::Fix()
{
    for (GS1Item& item : m_items)
        item.data = fixElement(item.ai, item.data);
}

std::string BaseGS1Data::simpleText() const
{
    return elementText('(', ')');
}

std::string BaseGS1Data::encoderText() const
{
    return elementText('[', ']');
}

std::string BaseGS1Data::elementText(char open, char close) const
{
    std::string text;
    for (const GS1Item& item : m_items) {
        const std::vector<gs1::PatternItem> pattern = gs1::element(item.ai).pattern;
        if (item.ai.empty() || item.data.empty() || pattern.empty())
            continue;
        text += open + item.ai + close + gs1::fixByPattern(item.data, pattern);
    }
    return text;
}

BarcodeData BaseGS1Data::encode(const ZintOptions& options) const
{
    const std::string text = encoderText();
    if (text.empty())
        return failedEncoding(ZINT_ERROR_INVALID_DATA);
    return encodeSymbol(options, text);
}

} // namespace BarcodesLib
