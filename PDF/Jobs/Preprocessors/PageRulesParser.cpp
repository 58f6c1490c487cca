/*
 * Turns a typed line of page rules into the list of entry indices it stands for. The line is
 * checked character by character, cut at spaces, and each token becomes a start, a count and a
 * step; only after the counts are summed and held against the entry limit are the ranges expanded.
 * Numbers pass through one conversion that refuses 0 and whatever lies beyond the page count, so
 * the returned indices can be used on the entries without another range check. An object holds
 * just its settings, and parsing leaves them unchanged.
 */
#include "PDF/Jobs/Preprocessors/PageRulesParser.h"

#include "PDF/Jobs/Preprocessors/PreprocessorFailure.h"

#include <QStringList>

#include <cstdlib>

namespace pdf::preprocessor {

const QString PageRulesParser::allowedCharacters = QStringLiteral("0123456789-. ");

PageRulesParser::PageRulesParser(QString characters, QString label, std::int64_t pageCount)
    : m_characters(std::move(characters))
    , m_label(std::move(label))
    , m_pageCount(pageCount)
{
}

std::vector<std::size_t> PageRulesParser::parse(const QString& rules) const
{
    checkCharacters(rules);
    const QStringList tokens = rules.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // An empty line, or one of spaces alone, passes the character check and is refused here, so a
    // returned list has at least one index.
    if (tokens.isEmpty())
        throw failure(QT_TRANSLATE_NOOP("Preprocessor", "%1: empty rules line."), m_label);

    std::vector<PageRange> ranges;
    std::uint64_t total = 0;
    for (const QString& token : tokens) {
        // One full stop is enough to make a token an interval, so "1.5" is reported as a bad
        // interval and not as a bad number.
        ranges.push_back(token.contains(QLatin1Char('.')) ? interval(token) : singlePage(token));
        total += std::uint64_t(ranges.back().count);
    }
    // Checked before expanding: a few intervals over a long document would be a huge list.
    checkEntryCount(total, m_label);

    std::vector<std::size_t> indices;
    indices.reserve(total);
    for (const PageRange& range : ranges) {
        // The step carries the direction: start 4, count 3 and step -1 give 4, 3, 2.
        for (std::int64_t i = 0; i < range.count; ++i)
            indices.push_back(std::size_t(range.start + i * range.step));
    }
    return indices;
}

void PageRulesParser::checkCharacters(const QString& rules) const
{
    for (const QChar character : rules) {
        if (!m_characters.contains(character))
            throw failure(QT_TRANSLATE_NOOP("Preprocessor", "%1: '%2' contains invalid character '%3'"), m_label, rules,
                          QString(character));
    }
}

PageRulesParser::PageRange PageRulesParser::singlePage(const QString& token) const
{
    bool isNumber = false;
    const int number = token.toInt(&isNumber, 10);
    if (!isNumber)
        throw failure(QT_TRANSLATE_NOOP("Preprocessor", "%1: failed to parse '%2' as a number."), m_label, token);
    return {indexOf(number), 1, 1};
}

PageRulesParser::PageRange PageRulesParser::interval(const QString& token) const
{
    const int firstStop = token.indexOf(QLatin1Char('.'));
    const int lastStop = token.lastIndexOf(QLatin1Char('.'));
    bool firstIsNumber = false;
    bool lastIsNumber = false;
    const int first = token.left(firstStop).toInt(&firstIsNumber, 10);
    const int last = token.mid(lastStop + 1).toInt(&lastIsNumber, 10);
    // The two stops must be neighbours: "3.5" has the same first and last stop, and "1...3" has
    // them two apart, so both fail. "3.." fails because the text after the stops is no number.
    if (lastStop != firstStop + 1 || !firstIsNumber || !lastIsNumber)
        throw failure(QT_TRANSLATE_NOOP("Preprocessor", "%1: '%2' is invalid interval token"), m_label, token);

    const std::int64_t start = indexOf(first);
    const std::int64_t end = indexOf(last);
    // Both ends belong to the interval, hence the + 1. With 10 pages "3..-2" has start 2 and end
    // 8, so 7 pages going up; equal ends give one page, for which the step has no effect.
    return {start, std::abs(end - start) + 1, end > start ? 1 : -1};
}

std::int64_t PageRulesParser::indexOf(int number) const
{
    // Widened first, because the absolute value of the smallest int does not fit in an int.
    const std::int64_t page = number;
    if (page == 0 || std::abs(page) > m_pageCount)
        throw failure(QT_TRANSLATE_NOOP("Preprocessor", "%1: page '%2' in rules is out of range [1; %3]."), m_label,
                      QString::number(number), QString::number(m_pageCount));
    // With 10 pages, 1 becomes 0, -1 becomes 9 and -10 becomes 0.
    return page > 0 ? page - 1 : m_pageCount + page;
}

} // namespace pdf::preprocessor
