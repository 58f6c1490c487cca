/*
 * Exercises the element list shared by the GS1 generators without a real encoder. Setting the list
 * computes a status for each element, Validate() computes them again, and Fix() rewrites the data
 * but leaves the statuses stale until the next Validate(). The verdict comes in two stages: the
 * first failing element answers at once, and the encoder is asked through makeError() only when
 * the elements pass. A stub with a settable result and a call counter makes that second stage
 * visible.
 */
#include "barcodes/gs1/GS1Data.h"
#include "barcodes/Validation.h"

#include <gtest/gtest.h>

using namespace BarcodesLib;

namespace {

// The element list alone; the encoder's verdict is set by the test and its
// calls counted.
class ElementList : public BaseGS1Data
{
public:
    explicit ElementList(const std::vector<GS1Item>& items) { setGS1Items(items); }

    // size() and draw() are here only to make the class concrete; these tests look at the list and
    // its verdicts.
    Size size(const ITextMeasurement*) const override { return {}; }
    void draw(ICanvas*, const ITextMeasurement*, const Point&) const override { }
    int makeError() const override
    {
        ++encodings;
        return encoderResult;
    }

    int encoderResult = 0;
    // Mutable because makeError() is const and still has to count its calls.
    mutable int encodings = 0;
};

std::vector<int> statuses(const IGS1Data& list)
{
    std::vector<int> codes;
    for (const GS1Item& item : list.gs1Items())
        codes.push_back(item.status);
    return codes;
}

std::vector<std::string> data(const IGS1Data& list)
{
    std::vector<std::string> texts;
    for (const GS1Item& item : list.gs1Items())
        texts.push_back(item.data);
    return texts;
}

} // namespace

TEST(GS1Data, SettingTheListComputesEveryStatus)
{
    const ElementList list({
        {0, "01", "98898765432107"},
        {0, "99", ""},
        {0, "", ""},
        {0, "14", "123"},
        // Statuses passed in are overwritten.
        {9, "", "123"},
        {0, "8010", "ab"},
        {7, "01", "98898765432106"},
    });
    // In order: wrong check digit (7 where 6 belongs), missing data, a blank element that passes,
    // an unknown AI, data without an AI, lower-case letters the pattern refuses, and a valid
    // element whose passed-in 7 is gone.
    EXPECT_EQ(statuses(list), (std::vector<int>{2, 1, 0, 11, 11, 4, 0}));
    // A failing element stays in the list, in its place and with its data untouched.
    EXPECT_EQ(list.gs1Items()[5].ai, "8010");
    EXPECT_EQ(list.gs1Items()[5].data, "ab");
    EXPECT_EQ(list.encodings, 0);
}

TEST(GS1Data, ValidateAnswersTheFirstFailingElementWithoutEncoding)
{
    ElementList list({{0, "17", "2412"}, {0, "01", "98898765432107"}});
    // The second element fails too, with code 2, but list order decides which failure is returned;
    // both statuses are still filled in.
    EXPECT_EQ(list.Validate(), Validation::BadLength);
    EXPECT_EQ(statuses(list), (std::vector<int>{1, 2}));
    EXPECT_EQ(list.encodings, 0);

    // Fix leaves the statuses; Validate computes them again.
    list.Fix();
    EXPECT_EQ(statuses(list), (std::vector<int>{1, 2}));
    EXPECT_EQ(list.Validate(), Validation::Ok);
    EXPECT_EQ(statuses(list), (std::vector<int>{0, 0}));
    // This is the first call that gets as far as the encoder, because the repaired elements now
    // pass.
    EXPECT_EQ(list.encodings, 1);
}

TEST(GS1Data, ValidElementsLeaveTheVerdictToTheEncoder)
{
    ElementList list({{3, "01", "98898765432106"}, {0, "10", "ABC"}});
    EXPECT_EQ(list.Validate(), Validation::Ok);
    EXPECT_EQ(statuses(list), (std::vector<int>{0, 0}));
    EXPECT_EQ(list.encodings, 1);
    // zint's "invalid data" and "too long" as validation codes.
    list.encoderResult = ZINT_ERROR_INVALID_DATA;
    EXPECT_EQ(list.Validate(), Validation::InvalidCharacter);
    list.encoderResult = ZINT_ERROR_TOO_LONG;
    EXPECT_EQ(list.Validate(), Validation::TooLong);

    // Elements with neither AI nor data pass; the encoder judges what is left.
    ElementList blanks({{0, "", ""}});
    blanks.encoderResult = ZINT_ERROR_INVALID_DATA;
    // A list holding a blank element is not an empty list: the encoder is still asked, and its
    // refusal becomes the answer.
    EXPECT_EQ(blanks.Validate(), Validation::InvalidCharacter);

    ElementList empty({});
    empty.encoderResult = ZINT_ERROR_INVALID_DATA;
    // With no elements at all Validate() answers Ok before the encoder is reached, so the error
    // prepared above has no effect.
    EXPECT_EQ(empty.Validate(), Validation::Ok);
    EXPECT_EQ(empty.encodings, 0);
}

TEST(GS1Data, ElementTextsHoldTheRepairedDataOfKnownElements)
{
    const ElementList list({
        {0, "01", "9889876543210"},
        {0, "10", "ab c"},
        {0, "", "x"},
        {0, "14", "1"},
        {0, "21", ""},
    });
    // The number gains its check digit 6 and the batch text loses its blank. Data without an AI,
    // the unknown AI 14 and the known AI 21 without data are left out.
    EXPECT_EQ(list.simpleText(), "(01)98898765432106(10)abc");
    EXPECT_EQ(list.fixedMainText(), "(01)98898765432106(10)abc");
    EXPECT_EQ(list.encoderText(), "[01]98898765432106[10]abc");
    // The stored data stays as it was.
    EXPECT_EQ(data(list), (std::vector<std::string>{"9889876543210", "ab c", "x", "1", ""}));

    // A parenthesis in the data is data: only the AIs are bracketed.
    const ElementList parenthesis({{0, "10", "A(B)"}, {0, "21", "(1)"}});
    EXPECT_EQ(parenthesis.simpleText(), "(10)A(B)(21)(1)");
    // Square brackets mark the AIs for the encoder, so round ones in the data cannot be taken for
    // an AI.
    EXPECT_EQ(parenthesis.encoderText(), "[10]A(B)[21](1)");

    EXPECT_EQ(ElementList({}).simpleText(), "");
    EXPECT_EQ(ElementList({}).encoderText(), "");
}

TEST(GS1Data, FixRepairsTheDataAndLeavesTheStatuses)
{
    ElementList list({{0, "17", "2412"}, {0, "01", ""}, {0, "14", "x y"}, {0, "10", "ab c"}});
    const std::vector<int> before = statuses(list);
    EXPECT_EQ(before, (std::vector<int>{1, 1, 11, 4}));
    list.Fix();
    // Empty data for AI 01 becomes thirteen zeros plus check digit 0. Data of the unknown AI 14
    // has no pattern to be repaired by and stays.
    EXPECT_EQ(data(list), (std::vector<std::string>{"002412", std::string(14, '0'), "x y", "abc"}));
    EXPECT_EQ(statuses(list), before);
    // The other elements are valid after the repair, so the unknown AI is the first failure left.
    EXPECT_EQ(list.Validate(), Validation::UnknownGS1Identifier);
}

TEST(GS1Data, ElementChecksAndRepairs)
{
    EXPECT_EQ(BaseGS1Data::validateElement("", ""), Validation::Ok);
    EXPECT_EQ(BaseGS1Data::validateElement("", "1"), Validation::UnknownGS1Identifier);
    EXPECT_EQ(BaseGS1Data::validateElement("01", ""), Validation::BadLength);
    EXPECT_EQ(BaseGS1Data::validateElement("01", "98898765432106"), Validation::Ok);
    // The AI is looked up as bare digits; one with its parentheses is unknown.
    EXPECT_EQ(BaseGS1Data::validateElement("(01)", "98898765432106"), Validation::UnknownGS1Identifier);
    EXPECT_EQ(BaseGS1Data::fixElement("01", "9889876543210"), "98898765432106");
    EXPECT_EQ(BaseGS1Data::fixElement("14", "x y"), "x y");
    EXPECT_EQ(BaseGS1Data::fixElement("", "x y"), "x y");
}
