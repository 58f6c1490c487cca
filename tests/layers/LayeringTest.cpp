#include "tests/layers/LayerOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;
using layers_test::describe;
using layers_test::layerOrder;
using layers_test::upwardIncludes;

namespace {

void write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

} // namespace

TEST(Layering, NoLayerIncludesALayerAboveIt)
{
    const fs::path root = FOLVANE_SOURCE_DIR;
    const std::vector<std::string> order = layerOrder(root);
    // The order really was read: the bottom layers, in their places.
    ASSERT_GE(order.size(), 8u);
    EXPECT_EQ(order.front(), "toolbox");
    EXPECT_LT(std::find(order.begin(), order.end(), "PDF/Objects"), std::find(order.begin(), order.end(), "PDF/MuPDF"));

    std::string report;
    for (const auto& include : upwardIncludes(root))
        report += describe(include) + "\n";
    EXPECT_TRUE(report.empty()) << report;
}

TEST(Layering, UpwardIncludeIsNamedByFileAndLine)
{
    const fs::path root = fs::temp_directory_path() / "layered";
    write(root / "CMakeLists.txt", "project(x)\nadd_subdirectory(base)\n# add_subdirectory(ignored)\n"
                                   "add_subdirectory(ui)\nadd_subdirectory(ui/widgets)\nadd_subdirectory(tests)\n");
    write(root / "base/Model.h", "#pragma once\n#include <vector>\n#include \"ui/View.h\"\n");
    write(root / "base/Model.cpp", "#include \"Model.h\"\n  #  include \"../ui/widgets/Button.h\"\n");
    write(root / "ui/View.h", "#include \"base/Model.h\"\n#include \"ui/widgets/Button.h\"\n#include \"missing.h\"\n");
    write(root / "ui/widgets/Button.h", "#include \"ui/View.h\"\n#include \"tests/Helper.h\"\n");
    write(root / "tests/Helper.h", "#include \"ui/widgets/Button.h\"\n");

    EXPECT_EQ(layerOrder(root), (std::vector<std::string>{"base", "ui", "ui/widgets"}));
    std::vector<std::string> found;
    for (const auto& include : upwardIncludes(root))
        found.push_back(describe(include));
    EXPECT_EQ(found, (std::vector<std::string>{
                         "base/Model.cpp:2: includes ui/widgets/Button.h (layer ui/widgets is above base)",
                         "base/Model.h:3: includes ui/View.h (layer ui is above base)",
                         "ui/View.h:2: includes ui/widgets/Button.h (layer ui/widgets is above ui)",
                     }));
}
