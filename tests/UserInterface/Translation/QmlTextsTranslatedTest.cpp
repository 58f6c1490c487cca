// Every text of the QML interface goes through the translation functions, so
// that a translation reaches it; a literal shown as it is stays English in
// every language.
#include "tests/UserInterface/Translation/UntranslatedQmlTexts.h"
#include "tests/support/QStringPrinting.h"

#include "basics/WholeFile.h"

#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>

namespace {

using translation_test::untranslatedTexts;

struct Case
{
    // Used as the test's name suffix, so it needs to be unique and free of spaces and punctuation.
    const char* name;
    const char* code;
    // Each report is the line within the code, counted from 1, and the literal in double quotes,
    // even where the code has single ones: title: 'Gaps' is expected as "Gaps".
    QStringList found;
};

// Where a literal stands decides as much as how it looks: "Preset Name" is not reported under
// objectName, though it reads like a text. Within one array or object only the shown part counts,
// so "Folvane Presets" is reported but its "fvPreset" is not, and "Graphics" but not the file name
// beside it. A pattern such as "{name}_Imposed" passes even as placeholderText, and so does an
// argument filled into a translated text.
const Case cases[] = {
    {"TextProperties",
     "Label { text: \"Preset is not selected\" }\nTitle { title: 'Gaps' }",
     {"1: \"Preset is not selected\"", "2: \"Gaps\""}},
    {"DeclaredProperty", "Item {\n    property string caption: \"Untitled\"\n}", {"2: \"Untitled\""}},
    {"DottedAndSuffixedNames",
     "Item { ToolTip.text: \"Enable duplex\"; placeholderText: \"Type here\" }",
     {"1: \"Enable duplex\"", "1: \"Type here\""}},
    {"FileFilters",
     "Item { readonly property var presetFilters: [[\"Folvane Presets\", \"fvPreset\"]] }",
     {"1: \"Folvane Presets\""}},
    {"ChoicesAndObjectKeys",
     "ComboBox { model: [\"Both Sides\", qsTr(\"Fronts\")] }\n"
     "var pages = [{ title: \"Graphics\", file: \"PageOpenGL.qml\" }]",
     {"1: \"Both Sides\"", "2: \"Graphics\""}},
    {"BothSidesOfAConditional",
     "Label {\n    text: busy ? \"Working\"\n               : \"Idle\"\n}",
     {"2: \"Working\"", "3: \"Idle\""}},
    {"MessagesAndDialogs",
     "function start() {\n    Ui.errorMessage(\"Hot Folders Error\", error.message)\n"
     "    Ui.saveFileDialog(qsTranslate(\"Main Menu\", \"Save\"), \"\", [[\"PDF Documents\", \"pdf\"]])\n}\n"
     "Button { onClicked: panel.chooseFolder(\"Select source folder\", start, \"sourceFolder\") }",
     {"2: \"Hot Folders Error\"", "3: \"PDF Documents\"", "5: \"Select source folder\""}},
    {"TranslatedTexts",
     "Label { text: qsTranslate(\"Batch\", \"Start\"); title: qsTr(\"Stop\").arg(\"Some name\") }\n"
     "var rows = [[\"{columns}\", QT_TRANSLATE_NOOP(\"Marks Panel\", \"number of grid columns\")]]",
     {}},
    {"DataThatIsNoText",
     "Label {\n    objectName: \"Preset Name\"\n    text: settings.get(\"Presets Folder\", \"\")\n"
     "    units: \"pt\"\n    placeholderText: \"{name}_Imposed\"\n    source: \"../images/Big Plus.png\"\n}\n"
     "var menu = [{ text: qsTr(\"Toggle\"), shortcut: \"Space\" }]\n"
     "console.log(\"Unknown panel: %1\".arg(type))\n"
     "// text: \"A comment\"\n/* title: \"Another\" */",
     {}},
};

class UntranslatedTexts : public ::testing::TestWithParam<Case>
{ };

// Order counts as well: the reports have to come in the order in which the literals stand in the
// code.
TEST_P(UntranslatedTexts, AreFoundWhereTheyAreShown)
{
    EXPECT_EQ(untranslatedTexts(GetParam().code), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(InCode, UntranslatedTexts, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QmlTexts, EveryShownTextOfTheInterfaceIsTranslated)
{
    QStringList found;
    int files = 0;
    // Both folders are relative to the source root, and each is searched with its subfolders.
    for (const char* folder : {"qml", "UserInterface/Lumbrix/qml"}) {
        // The macro and "/%1" are adjacent literals and fuse into one before QStringLiteral sees
        // them, so the macro has to be a string literal itself.
        const QDir root(QStringLiteral(FOLVANE_SOURCE_DIR "/%1").arg(folder));
        QDirIterator entries(root.path(), {"*.qml", "*.js"}, QDir::Files, QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString path = entries.next();
            ++files;
            // The text already begins with its line number, so the pieces join into
            // folder/file:line: "text". The iterator gives full paths, which are made relative
            // again for the report.
            for (const QString& text : untranslatedTexts(QString::fromUtf8(aux::readWholeFile(path))))
                found.append(QStringLiteral("%1/%2:%3").arg(folder, root.relativeFilePath(path), text));
        }
    }
    // An empty or wrong folder would leave nothing to report and pass, so the number of files is
    // checked before the result.
    ASSERT_GT(files, 100) << "the QML sources were not found";
    // Keeps the message stable, as files are found in no fixed order.
    found.sort();
    EXPECT_TRUE(found.isEmpty()) << "Shown without qsTr or qsTranslate:\n  " << found.join("\n  ").toStdString();
}

} // namespace
