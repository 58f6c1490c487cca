/*
 * Builds the exceptions that preprocessor items fail with, and the checks that several kinds
 * share. Each message is translated first and filled in afterwards, so the lookup sees the
 * constant text with its placeholders. The checks return silently when the value is acceptable and
 * throw otherwise, which lets callers run them just before an allocation or a cast.
 */
#include "PDF/Jobs/Preprocessors/PreprocessorFailure.h"

#include "basics/Translate.h"

namespace pdf::preprocessor {

namespace {

preprocessor_exception tooManyEntries(const QString& label)
{
    return failure(
        QT_TRANSLATE_NOOP("Preprocessor", "%1: the rules make more than 1000000 pages, this is not supported."), label);
}

} // namespace

QString preprocessorText(const char* text)
{
    return translate("Preprocessor", text);
}

preprocessor_exception failure(const char* text, const QString& label)
{
    return preprocessor_exception(errorStatus, preprocessorText(text).arg(label));
}

preprocessor_exception failure(const char* text, const QString& label, const QString& second)
{
    return preprocessor_exception(errorStatus, preprocessorText(text).arg(label, second));
}

preprocessor_exception failure(const char* text, const QString& label, const QString& second, const QString& third)
{
    return preprocessor_exception(errorStatus, preprocessorText(text).arg(label, second, third));
}

void checkBoxChoice(int value, int choices, const QString& label)
{
    if (value < 0 || value >= choices)
        throw failure(QT_TRANSLATE_NOOP("Preprocessor", "%1: invalid box %2"), label, QString::number(value));
}

void checkEntryCount(std::uint64_t count, const QString& label)
{
    if (count > maximumEntries)
        throw tooManyEntries(label);
}

void checkEntryCount(std::uint64_t groups, std::uint64_t perGroup, const QString& label)
{
    // Dividing the limit avoids the product: with 3 per group, 333333 groups pass and 333334 are
    // refused. A group of 0 entries makes nothing, and testing it first also keeps the division
    // from a zero divisor.
    if (perGroup != 0 && groups > maximumEntries / perGroup)
        throw tooManyEntries(label);
}

} // namespace pdf::preprocessor
