#pragma once

#include "barcodes/IGenerator.h"
#include "barcodes/Properties/IFix.h"
#include "barcodes/ZintBridge.h"

#include <string>
#include <vector>

namespace BarcodesLib {

// One GS1 element: an application identifier (digits, no parentheses) and its data.
struct GS1Item
{
    // The `Validation::eCode` last computed by `setGS1Items` or `Validate`.
    int status = 0;
    std::string ai;
    std::string data;
};

class IGS1Data
{
public:
    virtual std::vector<GS1Item> gs1Items() const = 0;
    // Computes every element's status; statuses passed in are overwritten.
    virtual void setGS1Items(const std::vector<GS1Item>& items) = 0;
    // The element text as it will be encoded, after repair.
    virtual std::string fixedMainText() const = 0;

protected:
    ~IGS1Data() = default;
};

// The element list of the GS1 kinds: checked and repaired element by element
// against the AI table. The kind supplies the symbol: `size`, `draw` and
// `makeError`, encoding `encoderText` so that the repaired data is encoded.
class BaseGS1Data : public IGenerator, public IFix, public IGS1Data
{
public:
    // 0 for an empty list, without encoding. Else every element's status is
    // computed again and the first failing element in list order answers; when
    // none fails, the encoder's verdict does.
    int Validate() const override;
    // zint's result for the current list.
    virtual int makeError() const = 0;
    // Repairs every element's data; statuses stay as they are.
    void Fix() override;
    std::string fixedMainText() const override { return simpleText(); }
    std::vector<GS1Item> gs1Items() const override { return m_items; }
    void setGS1Items(const std::vector<GS1Item>& items) override;
    // "(ai)data" for every element with a known AI and data, the data
    // repaired, in list order: the human-readable line.
    virtual std::string simpleText() const;

    // The same elements as zint reads them, "[ai]data". Repaired data holds no
    // bracket, so a parenthesis in it stays data.
    std::string encoderText() const;

    // 0 when AI and data are both empty; 11 for an unknown or empty AI; 1 for
    // empty data; else how the data fits the AI's pattern.
    static int validateElement(const std::string& ai, const std::string& data);
    // The data repaired for the AI's pattern; unchanged for an unknown AI.
    static std::string fixElement(const std::string& ai, const std::string& data);

protected:
    // `encoderText` through zint with the kind's set-up; zint's "invalid data"
    // for an empty text, without calling it.
    BarcodeData encode(const ZintOptions& options) const;

private:
    std::string elementText(char open, char close) const;

    // `Validate` writes the statuses, though const.
    mutable std::vector<GS1Item> m_items;
};

} // namespace BarcodesLib
