/*
 * Repeats groups of neighbouring pages according to a line of blank-separated counts. The line is
 * parsed first, then plan assigns a count to each group, and the resulting total is checked before
 * any page is copied. The new list is built aside and replaces the entries only at the end, so a
 * rejected setting leaves them untouched.
 */
#include "PDF/Jobs/Preprocessors/Kinds.h"

#include "PDF/Jobs/Preprocessors/PreprocessorFailure.h"
#include "app/model/preprocessors/DuplicatorParameters.h"

#include <QStringList>

#include <algorithm>

namespace pdf::preprocessor {

namespace {

using app::model::DuplicatorParameters;

// Bounds a single number of the rules line; the size of the whole result is checked separately.
constexpr long long largestCount = 1000000;

// A group of neighbouring entries and how often it is repeated.
struct GroupCopies
{
    std::size_t first = 0;
    std::size_t length = 0;
    std::uint64_t copies = 0;
};

std::vector<std::uint64_t> repeatCounts(const QString& rules, const QString& label)
{
    // Runs of blanks count as one separator, so "2  0 1" gives 2, 0 and 1, and a line of blanks
    // alone counts as empty.
    const QStringList parts = rules.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        throw failure(QT_TRANSLATE_NOOP("Preprocessor", "%1: empty rules line."), label);
    std::vector<std::uint64_t> counts;
    for (const QString& part : parts) {
        bool isNumber = false;
        const long long count = part.toLongLong(&isNumber, 10);
        // A number too large for long long also fails the conversion and is reported here, not as
        // too big.
        if (!isNumber)
            throw failure(QT_TRANSLATE_NOOP("Preprocessor", "%1: failed to parse '%2' as a number."), label, part);
        if (count < 0)
            throw failure(
                QT_TRANSLATE_NOOP("Preprocessor", "%1: number '%2' in rules is negative, this is not supported."),
                label, QString::number(count));
        if (count > largestCount)
            throw failure(
                QT_TRANSLATE_NOOP("Preprocessor",
                                  "%1: number '%2' in rules is too big, the rules line is considered invalid."),
                label, QString::number(count));
        counts.push_back(std::uint64_t(count));
    }
    return counts;
}

// The groups in output order; the last group may be short.
std::vector<GroupCopies> plan(std::size_t entryCount, const std::vector<std::uint64_t>& counts, int mode,
                              std::size_t groupSize)
{
    std::vector<GroupCopies> groups;
    for (std::size_t first = 0; first < entryCount; first += groupSize) {
        const std::size_t group = first / groupSize;
        // Once the counts run out, Loop starts them again, OnceCopyRest keeps all remaining
        // entries once, and otherwise they are dropped. Five entries in groups of 2 with counts "3
        // 0" leave the fifth entry over: it appears 3 times, once or not at all.
        if (mode != DuplicatorParameters::Loop && group >= counts.size()) {
            if (mode == DuplicatorParameters::OnceCopyRest)
                groups.push_back({first, entryCount - first, 1});
            break;
        }
        // The modulo needs at least one count, which repeatCounts ensures by refusing an empty
        // line.
        groups.push_back({first, std::min(groupSize, entryCount - first), counts[group % counts.size()]});
    }
    return groups;
}

} // namespace

void duplicatePages(std::vector<PageEntry>& entries, const DuplicatorParameters& item)
{
    const QString label = item.label();
    const std::vector<std::uint64_t> counts = repeatCounts(item.rules(), label);
    const int mode = item.mode();
    if (mode < DuplicatorParameters::Loop || mode > DuplicatorParameters::OnceCopyRest)
        throw preprocessor_exception(errorStatus, QStringLiteral("fatal: invalid loop mode"));
    // At least 1, since plan advances by this step and would not get past the first entry with 0.
    const std::size_t groupSize = std::size_t(std::max(item.groupSize(), 1));

    const std::vector<GroupCopies> groups = plan(entries.size(), counts, mode, groupSize);
    std::uint64_t total = 0;
    for (const GroupCopies& group : groups) {
        // Checked after each group, so an excessive plan is caught before memory is reserved for
        // it.
        total += group.length * group.copies;
        checkEntryCount(total, label);
    }

    std::vector<PageEntry> result;
    result.reserve(total);
    for (const GroupCopies& group : groups) {
        // The group is repeated as a block: A B twice gives A B A B, not A A B B. A count of 0
        // removes the group.
        for (std::uint64_t copy = 0; copy < group.copies; ++copy)
            result.insert(result.end(), entries.begin() + std::ptrdiff_t(group.first),
                          entries.begin() + std::ptrdiff_t(group.first + group.length));
    }
    entries = std::move(result);
}

} // namespace pdf::preprocessor
