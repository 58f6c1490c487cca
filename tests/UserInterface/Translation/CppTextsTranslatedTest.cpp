// Every text the program's C++ shows, or writes to a job's log for the
// operator, goes through the translation functions, so that a translation
// reaches it; a literal shown as it is stays English in every language.
#include "tests/UserInterface/Translation/UntranslatedCppTexts.h"
#include "tests/support/QStringPrinting.h"

#include "basics/WholeFile.h"

#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using translation_test::untranslatedCppTexts;

struct Case
{
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    const char* code;
    // The expected reports in order, each the line number within the code, counted from 1, a
    // colon, a space and the literal in double quotes.
    QStringList found;
};

// The rows pin both sides of the rule. Reported are literals given to showing calls, both branches
// of a conditional, and what processErrorText returns, while the same kind of return in keyOf is
// not. Adjacent literals count as one text: "No hot folders " and "defined" give a single report.
// Not reported are translated texts, a settings key, a literal inside a nested lambda, comments,
// and exception or logger messages. In the last row m_job.fail is reported but the bare fail is
// not.
const Case cases[] = {
    {"JobLogAndShownState",
     "void Run::go() {\n    m_job.appendLog(QStringLiteral(\"Source file was imposed\"));\n"
     "    job.fail(ok ? \"Preset missing\"\n                : QLatin1String(\"Target missing\"));\n"
     "    m_presenter->setError(QStringLiteral(\"%1 failed to check\").arg(name));\n}",
     {"2: \"Source file was imposed\"", "3: \"Preset missing\"", "4: \"Target missing\"", "5: \"%1 failed to check\""}},
    {"MenusMessagesAndUndoSteps",
     "void Menu::add() {\n    edit->addItem(\"Select All\", [](bool) { select(); });\n"
     "    stack->beginMacro(QString(\"Change sheet size\"));\n"
     "    raiseScriptError(*this, \"No hot folders \" \"defined\");\n}",
     {"2: \"Select All\"", "3: \"Change sheet size\"", "4: \"No hot folders defined\""}},
    {"ValuesOfTextFunctions",
     "const char* processErrorText(int error) {\n    switch (error) {\n    case 1:\n"
     "        return \"Imposition process crashed\";\n    }\n    return \"Unknown error\";\n}\n"
     "QString keyOf(int) { return QStringLiteral(\"Output File\"); }",
     {"4: \"Imposition process crashed\"", "6: \"Unknown error\""}},
    {"TranslatedTexts",
     "void f() {\n    m_job.appendLog(translate(\"Batch\", \"Source file: %1\").arg(path));\n"
     "    menu->addItem(QCoreApplication::translate(\"Main Menu\", \"Undo\"));\n"
     "    stack->beginMacro(QString::fromLatin1(QT_TRANSLATE_NOOP(\"Main Menu\", \"Reset\")));\n"
     "    setText(tr(\"Open File\"));\n}",
     {}},
    {"DataThatIsNoText",
     "#include \"Some Header.h\"\nvoid f() {\n    setStatus(QStringLiteral(\"error\"));\n"
     "    setText(settings.value(\"Output File\").toString());\n"
     "    appendLog(QStringLiteral(\"%1 %2\").arg(\"Two words\"));\n"
     "    addItem(text, [] { return describe(\"Inner Call\"); });\n"
     "    // appendLog(\"A comment\");\n    /* setError(\"Another\"); */\n}",
     {}},
    {"DevelopersOwnLogAndExceptions",
     "void f() {\n    toolbox::logger::warn() << \"Hot folder '\" << name << \"': gone\";\n"
     "    qWarning(\"Cannot write the dialog record\");\n"
     "    throw std::runtime_error(QStringLiteral(\"Incorrect size units\").toStdString());\n"
     "    if (failed) { m_job.fail(R\"(Raw \"text\" here)\"); }\n    fail(\"Page MediaBox is empty\");\n}",
     {"5: \"Raw \"text\" here\""}},
};

class UntranslatedCppTexts : public ::testing::TestWithParam<Case>
{ };

// The lists are compared whole, so a surplus report, a missing one or a changed order each fails
// the row.
TEST_P(UntranslatedCppTexts, AreFoundWhereTheyAreShown)
{
    EXPECT_EQ(untranslatedCppTexts(GetParam().code), GetParam().found);
}

// Without this naming function the tests would be numbered, and a failure would not tell which row
// it came from.
INSTANTIATE_TEST_SUITE_P(InCode, UntranslatedCppTexts, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the program speaks English by design.
bool isSkipped(const QString& path)
{
    // Compared as prefixes of a path relative to the source root. The closing slash keeps an entry
    // to its own folder: "pipe/" does not take in a folder named "pipeline". Further down, hidden
    // top-level entries and any top-level name that begins with "build" are skipped too.
    static const QStringList folders{"tests/", "bench/",
                                     // The plug-in and the stand-in host speak for the host program.
                                     "plugin/", "tools/acrohost/",
                                     // Messages between programs.
                                     "pipe/", "application/TestServer/"};
    // The developers' test tools write English to the console; the screenshots show the interface.
    const bool testTool = path.startsWith("tools/") && !path.startsWith("tools/screenshots/");
    // Build trees: build, build-sanitize …
    return testTool || path.startsWith('.') || path.section('/', 0, 0).startsWith("build") ||
           std::any_of(folders.begin(), folders.end(), [&](const QString& folder) { return path.startsWith(folder); });
}

// Texts that stay English as they are told to.
const QStringList englishTexts{// The developer menu.
                               "UserInterface/MainMenu.cpp: \"Developer\"",
                               "UserInterface/MainMenu.cpp: \"Make Test Package\"",
                               "UserInterface/MainMenu.cpp: \"Run Acrobat Tests\"",
                               // The crash-report viewer runs with no language installed.
                               "application/CrashHandler/CrashReportViewer.cpp: \"Fatal Error\""};

TEST(CppTexts, EveryShownTextOfTheProgramIsTranslated)
{
    // The macro has to expand to a string literal, as QStringLiteral takes nothing else.
    const QDir root(QStringLiteral(FOLVANE_SOURCE_DIR));
    QStringList found;
    int files = 0;
    // The iterator walks the whole tree, build folders included; isSkipped then sorts out single
    // files.
    QDirIterator entries(root.path(), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = root.relativeFilePath(entries.next());
        if (isSkipped(path))
            continue;
        // Counted after the skip, so the check on the number below speaks of files that were
        // really scanned.
        ++files;
        for (const QString& text : untranslatedCppTexts(QString::fromUtf8(aux::readWholeFile(root.filePath(path))))) {
            // Cuts off the line number but keeps the space after the colon: from 12: "Developer"
            // remains the quoted text with a leading space, which joined to the path and a colon
            // gives the form of englishTexts. Exceptions thus hold when lines move. The first
            // colon is the one after the number, so colons inside the text do no harm.
            const QString literal = text.mid(text.indexOf(':') + 1);
            if (!englishTexts.contains(path + ':' + literal))
                found.append(QStringLiteral("%1:%2").arg(path, text));
        }
    }
    // With a wrong source folder nothing would be scanned and the empty list would pass, so the
    // test stops here instead.
    ASSERT_GT(files, 300) << "the C++ sources were not found";
    found.sort();
    EXPECT_TRUE(found.isEmpty()) << "Shown without translate or tr:\n  " << found.join("\n  ").toStdString();
}

} // namespace
