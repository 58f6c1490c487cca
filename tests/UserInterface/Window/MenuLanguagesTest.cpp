// The menu bar in each built-in language, as a user who chose it finds it on
// the next start.
#include "tests/UserInterface/Fixture/WindowTest.h"

#include "basics/Settings.h"

#include <QAction>
#include <QGlyphRun>
#include <QMenuBar>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>

namespace interface_test {
namespace {

struct MenuLanguage
{
    // As the Language menu lists it.
    const char* language;
    const char* testName;
    QStringList titles;
};

class MenuLanguages : public WindowTest, public ::testing::WithParamInterface<MenuLanguage>
{ };

// False where a character of the text would show as a box: no glyph in the
// font nor in the fonts the system falls back to.
bool drawsEveryCharacter(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return !runs.isEmpty() && std::all_of(runs.begin(), runs.end(), [](const QGlyphRun& run) {
        const QVector<quint32> glyphs = run.glyphIndexes();
        return std::find(glyphs.begin(), glyphs.end(), 0u) == glyphs.end();
    });
}

TEST_P(MenuLanguages, TheMenuBarShowsItsTitlesInTheStoredLanguage)
{
    const QString language = GetParam().language;
    runEarlierProgram({}, [&language](ProgramRun&) { Settings::instance().setLanguage(language); });
    start();

    QStringList titles;
    for (const QAction* menu : window().menuBar()->actions()) {
        titles.append(menu->text());
        EXPECT_TRUE(drawsEveryCharacter(menu->text(), window().menuBar()->font())) << menu->text().toStdString();
    }
    EXPECT_EQ(titles, GetParam().titles);
}

INSTANTIATE_TEST_SUITE_P(
    BuiltIn, MenuLanguages,
    ::testing::Values(MenuLanguage{"English", "English", {"File", "Edit", "View", "Help"}},
                      MenuLanguage{"Spanish", "Spanish", {"Archivo", "Edición", "Ver", "Ayuda"}},
                      MenuLanguage{"Русский", "Russian", {"Файл", "Правка", "Вид", "Справка"}},
                      MenuLanguage{"简体中文", "ChineseSimplified", {"文件", "编辑", "视图", "帮助"}},
                      MenuLanguage{"中文语言包", "ChineseTraditional", {"檔案", "編輯", "檢視", "說明"}}),
    [](const ::testing::TestParamInfo<MenuLanguage>& info) { return std::string(info.param.testName); });

} // namespace
} // namespace interface_test
