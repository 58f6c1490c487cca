// Qt's own texts (file dialogs, standard buttons, the menus of text fields)
// come in the chosen language with the program's own.
#include "tests/support/LogFile.h"
#include "tests/support/QStringPrinting.h"

#include "UserInterface/Translation/QtCatalogue.h"
#include "UserInterface/Translation/TranslationFiles.h"
#include "UserInterface/Translation/TranslationManager.h"
#include "basics/Translate.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using folvane::test::logText;

struct QtTexts
{
    // The name of the embedded translation, exactly as installTranslation takes it.
    const char* translation;
    // A separate ASCII name, since a test name cannot hold the Cyrillic or Chinese of the
    // translation's own.
    const char* testName;
    const char* lookIn;
    const char* cancel;
    const char* copy;
};

class BuiltInLanguage : public ::testing::TestWithParam<QtTexts>
{ };

TEST_P(BuiltInLanguage, BringsQtsOwnTextsBesideTheProgramsOwn)
{
    TranslationManager manager;
    // One call has to bring both catalogues: the next three checks use contexts of Qt's classes,
    // the last one a context of the program.
    manager.installTranslation(GetParam().translation);
    EXPECT_EQ(translate("QFileDialog", "Look in:"), GetParam().lookIn);
    EXPECT_EQ(translate("QPlatformTheme", "Cancel"), GetParam().cancel);
    EXPECT_EQ(translate("QLineEdit", "&Copy"), GetParam().copy);
    // Only asks that the text changed, so rewording this translation does not break the test.
    EXPECT_NE(translate("Preprocessor", "Clone Pages"), "Clone Pages");
}

INSTANTIATE_TEST_SUITE_P(Shipped, BuiltInLanguage,
                         ::testing::Values(QtTexts{"Spanish", "Spanish", "Ver en:", "Cancelar", "&Copiar"},
                                           QtTexts{"Русский", "Russian", "Перейти к:", "Отмена", "&Копировать"},
                                           QtTexts{"简体中文", "ChineseSimplified", "查找范围：", "取消", "复制(&C)"},
                                           QtTexts{"中文语言包", "ChineseTraditional", "尋找於：", "取消", "複製(&C)"}),
                         [](const auto& info) { return std::string(info.param.testName); });

TEST(QtCatalogue, UserTranslationUnderABuiltInNameTakesItsLanguage)
{
    TranslationManager manager;
    // The saved translation holds a single message. "Clonar" can thus come only from it, and
    // "Cancelar" only from the Qt catalogue chosen by the name "Spanish".
    manager.saveUserTranslation("Spanish", {{"Preprocessor", {{{"Clone Pages", ""}, {"Clonar", true}}}}});
    manager.installTranslation("Spanish");
    EXPECT_EQ(translate("Preprocessor", "Clone Pages"), "Clonar");
    EXPECT_EQ(translate("QPlatformTheme", "Cancel"), "Cancelar");
}

TEST(QtCatalogue, WithoutALanguageOrACatalogueQtsTextsStayEnglishAndTheLogSaysWhy)
{
    // The result is dropped on purpose: the call is there so that the count further down concerns
    // only what this test logs.
    logText();
    TranslationManager manager;
    manager.saveUserTranslation("Mine", {{"Preprocessor", {{{"Clone Pages", ""}, {"Klona sidor", true}}}}});
    manager.installTranslation("Mine");
    EXPECT_EQ(translate("Preprocessor", "Clone Pages"), "Klona sidor");
    // A folder without catalogues. Russian is a built-in language, so it gets as far as the search
    // for qtbase_ru and fails there, a different reason from that of "Mine".
    const QTemporaryDir empty;
    utils::translate::installQtCatalogue("Русский", empty.path());
    utils::translate::installQtCatalogue("English", empty.path());

    EXPECT_EQ(translate("QPlatformTheme", "Cancel"), "Cancel");
    const QString log = logText();
    // "Mine" and "Русский" account for one line each; "English" must add none, since staying
    // English is then what was asked for.
    EXPECT_EQ(log.count("Qt's own texts stay English"), 2) << log.toStdString();
    EXPECT_TRUE(log.contains("Qt's own texts stay English: the translation 'Mine' is of no built-in language"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("Qt's own texts stay English: no catalogue qtbase_ru in " + empty.path()))
        << log.toStdString();
}

} // namespace
