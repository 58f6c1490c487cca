#include "PDF/Jobs/Preprocessors/PreprocessorFailure.h"

#include "application/Basics/Translate.h"

namespace pdf::preprocessor {

namespace {

QString translated(const char* text)
{
    return translate("Preprocessor", text);
}

} // namespace

preprocessor_exception failure(const char* text, const QString& label)
{
    return preprocessor_exception(errorStatus, translated(text).arg(label));
}

preprocessor_exception failure(const char* text, const QString& label, const QString& second)
{
    return preprocessor_exception(errorStatus, translated(text).arg(label, second));
}

preprocessor_exception failure(const char* text, const QString& label, const QString& second, const QString& third)
{
    return preprocessor_exception(errorStatus, translated(text).arg(label, second, third));
}

void checkEntryCount(std::uint64_t count, const QString& label)
{
    if (count > maximumEntries)
        throw failure(QT_TRANSLATE_NOOP("Preprocessor", "%1: the rules make more than 1000000 pages, this is not supported."),
                      label);
}

} // namespace pdf::preprocessor
