/*
 * Maps a translation's name to a Qt language code, loads the matching catalogue from the folder
 * and hands it to the application. The returns before the hand-over leave the installed
 * translators as they were.
 */
#include "UserInterface/Translation/QtCatalogue.h"

#include "UserInterface/Translation/TranslationManager.h"
#include "toolbox/logger/log.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace utils::translate {

namespace {

// The language of Qt's catalogues for each built-in translation but the reference.
QString qtLanguageOf(const QString& translationName)
{
    // Names are compared exactly, letter case included. "简体中文" gives "zh_CN" and so the catalogue
    // "qtbase_zh_CN"; a name not listed gives an empty string, which the caller takes as no known
    // language.
    static const std::pair<QString, QString> languages[] = {
        {QStringLiteral("Spanish"), QStringLiteral("es")},
        {QStringLiteral("Русский"), QStringLiteral("ru")},
        {QStringLiteral("中文语言包"), QStringLiteral("zh_TW")},
        {QStringLiteral("简体中文"), QStringLiteral("zh_CN")},
    };
    for (const auto& [name, language] : languages) {
        if (name == translationName)
            return language;
    }
    return QString();
}

} // namespace

void installQtCatalogue(const QString& translationName, const QString& folder)
{
    if (TranslationManager::isReference(translationName))
        return;
    const QString language = qtLanguageOf(translationName);
    if (language.isEmpty()) {
        toolbox::logger::info() << "Qt's own texts stay English: the translation '" << translationName
                                << "' is of no built-in language";
        return;
    }
    const QString catalogue = QStringLiteral("qtbase_") + language;
    // The unique_ptr deletes the translator when loading fails; once released, it is left to its
    // parent, the application.
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(catalogue, folder)) {
        toolbox::logger::warn() << "Qt's own texts stay English: no catalogue " << catalogue << " in " << folder;
        return;
    }
    // Owned by the application, like the program's own translator.
    QCoreApplication::installTranslator(translator.release());
}

} // namespace utils::translate
