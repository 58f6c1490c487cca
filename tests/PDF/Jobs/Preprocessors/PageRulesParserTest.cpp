/*
 * Feeds rule lines to PageRulesParser and checks either the page indices it returns or the message
 * of the exception it throws. The outcome function turns both results into one string, so valid
 * and refused lines can share a table. Rules count pages from one, with negative numbers counting
 * from the end, while the returned indices start at zero.
 */
#include "PDF/Jobs/Preprocessors/PageRulesParser.h"

#include "PDF/Objects/PreprocessorException.h"
#include "tests/support/QStringPrinting.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pdf::preprocessor::PageRulesParser;
using pdf::preprocessor::preprocessor_exception;

PageRulesParser parserFor(std::int64_t pageCount, const QString& label = QStringLiteral("Split 1"))
{
    return PageRulesParser(PageRulesParser::allowedCharacters, label, pageCount);
}

// The indices as text, or the failure's message.
QString outcome(const PageRulesParser& parser, const QString& rules)
{
    try {
        QStringList indices;
        for (std::size_t index : parser.parse(rules))
            indices.append(QString::number(index));
        return indices.join(QLatin1Char(' '));
    } catch (const preprocessor_exception& failure) {
        // A refused line must carry status 3 whatever its message; checking it here covers each
        // failing example that goes through this function.
        EXPECT_EQ(failure.status(), 3);
        return failure.message();
    }
}

struct Example
{
    const char* rules;
    const char* outcome;
};

TEST(PageRulesParser, LinesOfFivePages)
{
    // Ranges run in either direction and may mix both ways of counting: with five pages, 2..-2
    // means pages 2 to 4, indices 1 2 3. A minus sign is an allowed character but not a range
    // sign, so "1-3" fails only when read as a number. 99999999999 is also refused as a number,
    // before any range check.
    const Example examples[] = {
        {"1 -1", "0 4"},
        {"-1..1", "4 3 2 1 0"},
        {"2..-2", "1 2 3"},
        {"3 3 1", "2 2 0"},
        {"4..4", "3"},
        {"  2   5 ", "1 4"},
        {"0", "Split 1: page '0' in rules is out of range [1; 5]."},
        {"6", "Split 1: page '6' in rules is out of range [1; 5]."},
        {"-6", "Split 1: page '-6' in rules is out of range [1; 5]."},
        {"1..9", "Split 1: page '9' in rules is out of range [1; 5]."},
        {"1.5", "Split 1: '1.5' is invalid interval token"},
        {"1...3", "Split 1: '1...3' is invalid interval token"},
        {"1.2.3", "Split 1: '1.2.3' is invalid interval token"},
        {"..3", "Split 1: '..3' is invalid interval token"},
        {"2..", "Split 1: '2..' is invalid interval token"},
        {"1-3", "Split 1: failed to parse '1-3' as a number."},
        {"-", "Split 1: failed to parse '-' as a number."},
        {"99999999999", "Split 1: failed to parse '99999999999' as a number."},
        {"1 a", "Split 1: '1 a' contains invalid character 'a'"},
        {"+1", "Split 1: '+1' contains invalid character '+'"},
        {"1\t2", "Split 1: '1\t2' contains invalid character '\t'"},
        {"", "Split 1: empty rules line."},
        {"   ", "Split 1: empty rules line."},
    };
    const PageRulesParser parser = parserFor(5);
    for (const Example& example : examples)
        EXPECT_EQ(outcome(parser, QString::fromLatin1(example.rules)), QString::fromLatin1(example.outcome))
            << example.rules;
}

TEST(PageRulesParser, FirstProblemDecides)
{
    // Characters are checked over the whole line first, so the x wins over the earlier 9. After
    // that the tokens are judged from left to right, and the first bad one is reported.
    const PageRulesParser parser = parserFor(5);
    EXPECT_EQ(outcome(parser, "9 x"), "Split 1: '9 x' contains invalid character 'x'");
    EXPECT_EQ(outcome(parser, "1.5 9"), "Split 1: '1.5' is invalid interval token");
    EXPECT_EQ(outcome(parser, "9 1.5"), "Split 1: page '9' in rules is out of range [1; 5].");
}

TEST(PageRulesParser, LabelIsTakenAsTyped)
{
    // The label contains a marker that QString::arg would replace. It must appear unchanged, with
    // the page number in its proper place.
    EXPECT_EQ(outcome(parserFor(5, "Split %2"), "7"), "Split %2: page '7' in rules is out of range [1; 5].");
}

TEST(PageRulesParser, ResultIsBoundedBeforeItIsBuilt)
{
    // A thousand runs over a thousand pages make exactly 1000000 indices, which is still accepted;
    // a single further page tips the line over the limit.
    const PageRulesParser parser = parserFor(1000);
    const QString wholeDocument = QStringLiteral("1..-1 ");
    EXPECT_EQ(parser.parse(wholeDocument.repeated(1000)).size(), 1000000u);
    EXPECT_EQ(outcome(parser, wholeDocument.repeated(1000) + "5"),
              "Split 1: the rules make more than 1000000 pages, this is not supported.");
}

} // namespace
