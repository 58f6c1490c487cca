/*
 * Checks the translations embedded in the program for three things: each text is finished and not
 * blank, the terms of a glossary are rendered by the agreed word, and placeholders and line breaks
 * survive. A TranslationManager names the embedded translations and loads each as tsdata, which
 * maps a context to its messages, keyed by source text. textsWhere makes that walk for the first
 * two tests and collects the offending texts, so that one failure lists them all. The third test
 * walks by itself, since it compares markers message by message.
 */
#include "tests/support/QStringPrinting.h"

#include "UserInterface/Translation/TranslationManager.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using namespace utils::translate;

// What a translation must carry over unchanged: placeholders and line breaks.
QStringList markers(const QString& text)
{
    // A percent sign takes all the digits after it, so "%12" is one marker and not "%1" followed
    // by a 2. "%n" is no marker here, since a digit is required.
    static const QRegularExpression marker(R"(%\d+|\{\w+\}|\n)");
    QStringList found;
    for (auto match = marker.globalMatch(text); match.hasNext();)
        found.append(match.next().captured());
    // Word order differs between languages, so only the set counts: "%1 of %2" and "%2: %1" both
    // give {%1, %2}. Repeats stay in the list, so losing one of two equal markers still shows.
    std::sort(found.begin(), found.end());
    return found;
}

// "Language: [context] source" for each text of the shipped translations for
// which the predicate holds.
template <typename Predicate>
QStringList textsWhere(Predicate holds)
{
    const TranslationManager manager;
    QStringList found;
    for (const QString& name : manager.embeddedTranslations()) {
        const tsdata data = manager.translation(name);
        for (auto context = data.cbegin(); context != data.cend(); ++context) {
            for (auto message = context->cbegin(); message != context->cend(); ++message) {
                // All three strings go into one arg call, which fills the markers in a single
                // pass. With chained calls, a source that itself holds "%1" would be filled by the
                // next argument.
                if (holds(name, message.key().source, *message))
                    found.append(QStringLiteral("%1: [%2] %3").arg(name, context.key(), message.key().source));
            }
        }
    }
    return found;
}

TEST(BuiltInTranslations, EveryTextOfEveryShippedLanguageIsTranslated)
{
    // An entry marked finished is still reported when its translation is only white space.
    const QStringList untranslated = textsWhere([](const QString&, const QString&, const TranslationEntry& entry) {
        return !entry.ok || entry.translation.trimmed().isEmpty();
    });
    EXPECT_TRUE(untranslated.isEmpty()) << "Unfinished or empty:\n  " << untranslated.join("\n  ").toStdString();
}

// One word for each thing in a language: a text that names the thing uses the
// language's word for it, never one of the words it replaced.
struct Term
{
    // A regular expression, matched as whole words in the source text: "presets?" finds "Preset"
    // and "presets" but not "presetting".
    const char* english;
    // A regular expression searched anywhere in the translation, with no word boundaries added, so
    // the stem "reorden" also accepts "reordenar".
    const char* word;
    // None where empty.
    const char* replaced;
};

struct Glossary
{
    const char* language;
    std::vector<Term> terms;
};

// The stems are open on purpose where a word inflects; a pattern that needs boundaries brings its
// own, as "\\bhojas?\\b" does to leave "deshojar" alone. In the Chinese rows "^张$" and "^張$"
// accept the single character only as the whole translation.
const Glossary glossaries[] = {
    {"Spanish",
     {{"hot[ -]folders?", "carpetas? vigiladas?", "carpetas? activas?"},
      {"presets?", "preajuste", "preestablecid|predefinid"},
      {"shuffl\\w*", "reorden", "mezcl"},
      {"batch\\w*", "lotes?", ""},
      {"sheets?", "pliegos?", "\\bhojas?\\b"},
      {"marks?", "marcas?", ""}}},
    {"Русский",
     {{"hot[ -]folders?", "горяч\\w* пап", "активн\\w* пап"},
      {"presets?", "пресет", "шаблон|набор\\w* настро"},
      {"shuffl\\w*", "перестан|переставл|переставить", "перетас"},
      {"batch\\w*", "пакет", ""},
      {"sheets?", "лист", ""},
      {"marks?", "мет(к|ок)", "марк"}}},
    {"简体中文",
     {{"hot[ -]folders?", "热文件夹", "监视文件夹|监看文件夹"},
      {"presets?", "预设", ""},
      {"shuffl\\w*", "重排", "混排|页序"},
      {"batch\\w*", "批处理", "批量"},
      {"sheets?", "纸张|^张$", "页张|印张"},
      {"marks?", "标记", ""}}},
    {"中文语言包",
     {{"hot[ -]folders?", "熱資料夾", "監視資料夾|監看資料夾"},
      {"presets?", "預設集", ""},
      {"shuffl\\w*", "重排", "混排|頁序"},
      {"batch\\w*", "批次", ""},
      {"sheets?", "紙張|^張$", "頁張|印張"},
      {"marks?", "標記", ""}}},
};

// A term's expressions, made once for all the texts of its language.
struct TermPatterns
{
    QRegularExpression named;
    QRegularExpression word;
    QRegularExpression replaced;
    // Must be checked before "replaced" is used: an empty expression matches every text, so
    // without this flag each term with no replaced word would be reported.
    bool replaces;
};

// The Unicode option makes \w and \b know letters beyond ASCII. Without it "горяч\\w* пап" would
// stop at the Cyrillic ending of "горячая папка" and miss it.
QRegularExpression pattern(const QString& text)
{
    return QRegularExpression(text, QRegularExpression::CaseInsensitiveOption |
                                        QRegularExpression::UseUnicodePropertiesOption);
}

TEST(BuiltInTranslations, EachLanguageNamesEachThingOneWay)
{
    // Pairs a language's name with its compiled terms. The name has to equal the embedded
    // translation's name exactly; a translation with no glossary here passes unchecked.
    std::vector<std::pair<QString, std::vector<TermPatterns>>> languages;
    for (const Glossary& glossary : glossaries) {
        std::vector<TermPatterns> terms;
        for (const Term& term : glossary.terms)
            terms.push_back({pattern(QStringLiteral("\\b%1\\b").arg(QString::fromUtf8(term.english))),
                             pattern(QString::fromUtf8(term.word)), pattern(QString::fromUtf8(term.replaced)),
                             *term.replaced != '\0'});
        languages.emplace_back(QString::fromUtf8(glossary.language), std::move(terms));
    }
    const QStringList stray =
        textsWhere([&languages](const QString& name, const QString& source, const TranslationEntry& entry) {
            for (const auto& [language, terms] : languages) {
                if (name != language)
                    continue;
                for (const TermPatterns& term : terms) {
                    // Two ways to fail once the source names the thing: the agreed word is
                    // missing, or a replaced word is there, even beside the agreed one. For
                    // "Sheet" in Spanish, "Hoja" fails by the first and "Pliego (hoja)" by the
                    // second. Unfinished entries are passed over, as the first test reports them.
                    if (entry.ok && term.named.match(source).hasMatch() &&
                        (!term.word.match(entry.translation).hasMatch() ||
                         (term.replaces && term.replaced.match(entry.translation).hasMatch())))
                        return true;
                }
            }
            return false;
        });
    EXPECT_TRUE(stray.isEmpty()) << "Another word for a thing of the glossary:\n  " << stray.join("\n  ").toStdString();
}

TEST(BuiltInTranslations, FinishedEntriesKeepEveryPlaceholderAndLineBreak)
{
    const TranslationManager manager;
    for (const QString& name : manager.embeddedTranslations()) {
        const tsdata data = manager.translation(name);
        for (auto context = data.cbegin(); context != data.cend(); ++context) {
            for (auto message = context->cbegin(); message != context->cend(); ++message) {
                // An unfinished entry may still be empty and would then differ from any source
                // with markers.
                if (message->ok) {
                    EXPECT_EQ(markers(message->translation), markers(message.key().source))
                        << name.toStdString() << " [" << context.key().toStdString() << "] "
                        << message.key().source.toStdString();
                }
            }
        }
    }
}

} // namespace
