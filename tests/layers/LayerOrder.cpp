/*
 * Checks that no source file includes a header of a higher layer. The order of the layers comes
 * from the add_subdirectory lines of the root CMakeLists.txt, where a later folder is higher. Each
 * quoted include of the sources in those folders is resolved to a file, and its layer's position
 * is compared with the includer's.
 */
#include "tests/layers/LayerOrder.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace layers_test {
namespace {

bool isCppSource(const fs::path& file)
{
    static const std::set<std::string> extensions{".h", ".hpp", ".cpp", ".cc"};
    return extensions.count(file.extension().string()) != 0;
}

// The position in the order of the deepest layer folder holding the path.
std::optional<std::size_t> layerOf(const std::string& path, const std::vector<std::string>& order)
{
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string& folder = order[i];
        // The slash keeps "application/x.h" out of a layer "app". With the layers "app" and
        // "app/model", "app/model/x.h" belongs to the longer one, wherever the two stand in the
        // order.
        if (path.compare(0, folder.size() + 1, folder + "/") == 0 && (!found || folder.size() > order[*found].size()))
            found = i;
    }
    return found;
}

// The included file relative to the root: searched from the root first, as the
// build does, then from the including file's folder.
std::optional<std::string> resolve(const fs::path& root, const fs::path& includer, const std::string& name)
{
    for (const fs::path& base : {root, includer.parent_path()}) {
        const fs::path candidate = (base / name).lexically_normal();
        if (fs::is_regular_file(candidate))
            return candidate.lexically_relative(root).generic_string();
    }
    // A header found in neither place, such as one generated by the build, has no layer and is not
    // reported.
    return std::nullopt;
}

} // namespace

std::vector<std::string> layerOrder(const fs::path& root)
{
    // Anchored at the line's start, so a line commented out with # adds no layer; the folder may
    // be quoted and must stand on the same line.
    static const std::regex addition(R"re(^\s*add_subdirectory\(\s*"?([^\s)"]+))re");
    std::ifstream lists(root / "CMakeLists.txt");
    std::vector<std::string> order;
    std::string line;
    std::smatch match;
    while (std::getline(lists, line)) {
        if (!std::regex_search(line, match, addition))
            continue;
        const std::string folder = fs::path(match[1].str()).lexically_normal().generic_string();
        // These two folders are no layers, so their files may include from everywhere.
        if (folder != "tests" && folder != "bench")
            order.push_back(folder);
    }
    return order;
}

std::vector<UpwardInclude> upwardIncludes(const fs::path& root)
{
    // Includes in angle brackets do not match. Lines are read without preprocessing, so an include
    // inside an #if counts whatever its condition.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    const std::vector<std::string> order = layerOrder(root);
    // A layer inside another layer's folder is walked twice; the set keeps each file once and
    // makes the order of the report stable.
    std::set<fs::path> sources;
    for (const std::string& folder : order) {
        // The directory iterator would throw on a folder that does not exist.
        if (!fs::is_directory(root / folder))
            continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.is_regular_file() && isCppSource(entry.path()))
                sources.insert(entry.path());
        }
    }

    std::vector<UpwardInclude> found;
    for (const fs::path& source : sources) {
        const std::string relative = source.lexically_relative(root).generic_string();
        const std::optional<std::size_t> layer = layerOf(relative, order);
        std::ifstream text(source);
        std::string line;
        std::smatch match;
        for (int number = 1; std::getline(text, line); ++number) {
            if (!std::regex_search(line, match, include))
                continue;
            const std::optional<std::string> included = resolve(root, source, match[1].str());
            const std::optional<std::size_t> includedLayer = included ? layerOf(*included, order) : std::nullopt;
            // Including from the same layer or a lower one is allowed. With the order "toolbox",
            // "app", a toolbox file that includes "app/x.h" is reported, since 1 > 0.
            if (layer && includedLayer && *includedLayer > *layer)
                found.push_back({relative, number, *included, order[*layer], order[*includedLayer]});
        }
    }
    return found;
}

// Gives for example "toolbox/a.h:3: includes app/b.h (layer app is above toolbox)".
std::string describe(const UpwardInclude& include)
{
    return include.file + ":" + std::to_string(include.line) + ": includes " + include.included + " (layer " +
           include.includedLayer + " is above " + include.layer + ")";
}

} // namespace layers_test
