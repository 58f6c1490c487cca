#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pdf::preprocessor {

// Reads a line of page numbers and intervals ("1 -1", "3..-2") into 0-based
// entry indices, in rule order, repetitions kept. Positive numbers count from the
// first entry, negative ones from the last; an interval may run backwards.
// Every problem throws preprocessor_exception naming the item's label.
class PageRulesParser
{
public:
    // The characters a rules line may hold.
    static const QString allowedCharacters;

    PageRulesParser(QString characters, QString label, std::int64_t pageCount);

    std::vector<std::size_t> parse(const QString& rules) const;

private:
    struct PageRange
    {
        std::int64_t start = 0;
        std::int64_t count = 1;
        std::int64_t step = 1;
    };

    void checkCharacters(const QString& rules) const;
    PageRange singlePage(const QString& token) const;
    PageRange interval(const QString& token) const;
    std::int64_t indexOf(int number) const;

    QString m_characters;
    QString m_label;
    std::int64_t m_pageCount;
};

} // namespace pdf::preprocessor
