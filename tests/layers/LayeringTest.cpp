/*
 * Tests the layer table and the include check in two ways. Two tests run them on the real source
 * tree under FOLVANE_SOURCE_DIR, so they fail when someone adds an include or a use that the
 * layering forbids. The other two use a small made-up tree in the temporary folder and a table
 * written by hand, where the expected findings are known exactly.
 */
#include "tests/layers/LayerTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;
using layers_test::describe;
using layers_test::forbiddenIncludes;
using layers_test::Layer;
using layers_test::layerTable;
using layers_test::tableProblems;

namespace {

void write(const fs::path& file, const std::string& text)
{
    // The parent folders have to exist before the file is opened. The unnamed stream closes at the
    // end of its statement, so the text is on disk when the check reads it.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

std::vector<std::string> folders(const std::vector<Layer>& table)
{
    std::vector<std::string> result;
    for (const Layer& layer : table)
        result.push_back(layer.folder);
    return result;
}

} // namespace

TEST(Layering, TheTableLetsEachLayerUseOnlyLayersBelowIt)
{
    const std::vector<Layer> table = layerTable(FOLVANE_SOURCE_DIR);
    // The table really was read: the bottom layers, in their places.
    const std::vector<std::string> order = folders(table);
    // An assertion rather than an expectation, as table[2] is read below.
    ASSERT_GE(order.size(), 8u);
    EXPECT_EQ(order.front(), "toolbox");
    EXPECT_LT(std::find(order.begin(), order.end(), "PDF/Objects"), std::find(order.begin(), order.end(), "PDF/MuPDF"));
    EXPECT_EQ(table[2].uses, std::vector<std::string>{"toolbox"}) << table[2].folder;

    EXPECT_EQ(tableProblems(table), std::vector<std::string>{});
}

TEST(Layering, EachLayerIncludesOnlyWhatTheTableLetsItUse)
{
    std::string report;
    // The findings are joined first, so one failure shows all of them.
    for (const auto& include : forbiddenIncludes(FOLVANE_SOURCE_DIR))
        report += describe(include) + "\n";
    EXPECT_TRUE(report.empty()) << report;
}

TEST(Layering, ForbiddenIncludeIsNamedByFileAndLine)
{
    const fs::path root = fs::temp_directory_path() / "layered";
    // Covers a commented-out call, a call over two lines with a trailing comment, a layer inside
    // another's folder, and a call of another name.
    write(root / "CMakeLists.txt",
          "project(x)\nfolvane_layer(base)\n# folvane_layer(ignored)\nfolvane_layer(util)\n"
          "folvane_layer(ui USES base\n  util) # the view\nfolvane_layer(ui/widgets USES base)\n"
          "add_subdirectory(tests)\nfolvane_check_layer_links()\n");
    write(root / "base/Model.h", "#pragma once\n#include <vector>\n#include \"ui/View.h\"\n");
    // "Model.h" is found beside the includer and stays in base. The second include has blanks
    // around its '#' and reaches util through "..".
    write(root / "base/Model.cpp", "#include \"Model.h\"\n  #  include \"../util/Text.h\"\n");
    write(root / "util/Text.h", "#pragma once\n");
    // base and util are allowed to ui, but ui/widgets is a layer of its own that ui does not name.
    // "missing.h" resolves to nothing and is passed over.
    write(root / "ui/View.h", "#include \"base/Model.h\"\n#include \"util/Text.h\"\n#include \"ui/widgets/Button.h\"\n"
                              "#include \"missing.h\"\n");
    write(root / "ui/widgets/Button.h",
          "#include \"base/Model.h\"\n#include \"util/Text.h\"\n#include \"tests/Helper.h\"\n");
    // tests is no layer: its own includes are not scanned, and the include of this file from
    // Button.h is no finding.
    write(root / "tests/Helper.h", "#include \"ui/widgets/Button.h\"\n");

    const std::vector<Layer> table = layerTable(root);
    EXPECT_EQ(folders(table), (std::vector<std::string>{"base", "util", "ui", "ui/widgets"}));
    EXPECT_EQ(table[2].uses, (std::vector<std::string>{"base", "util"}));
    std::vector<std::string> found;
    for (const auto& include : forbiddenIncludes(root))
        found.push_back(describe(include));
    // Sorted by path: "Model.cpp" comes before "Model.h", and "View.h" before "widgets" because
    // capitals sort first.
    EXPECT_EQ(found, (std::vector<std::string>{
                         "base/Model.cpp:2: includes util/Text.h (layer base may not use util)",
                         "base/Model.h:3: includes ui/View.h (layer base may not use ui)",
                         "ui/View.h:3: includes ui/widgets/Button.h (layer ui may not use ui/widgets)",
                         "ui/widgets/Button.h:2: includes util/Text.h (layer ui/widgets may not use util)",
                     }));
}

TEST(Layering, UsesOfUnknownOrHigherLayersAreNamed)
{
    // base comes first, so nothing is below it and its use of ui is reported, although ui is in
    // the table.
    const std::vector<Layer> table{{"base", {"ui"}}, {"util", {}}, {"ui", {"base", "util", "gone"}}};
    EXPECT_EQ(tableProblems(table), (std::vector<std::string>{"base uses ui, which is no layer below it",
                                                              "ui uses gone, which is no layer below it"}));
}
