/*
 * Turns the folvane_layer calls of the top-level CMake file into an ordered table of layers, then
 * checks the table itself and the sources against it. layerTable does the reading and its order
 * carries the meaning: a layer is below those listed after it. tableProblems looks at the table
 * alone, while forbiddenIncludes reads the table again, walks the layers' folders and sorts each
 * quoted include by the layer it lands in. Paths are compared as text, relative to the root and
 * with forward slashes. A CMake file that cannot be read gives an empty table, and so no findings.
 */
#include "tests/layers/LayerTable.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace layers_test {
namespace {

bool isCppSource(const fs::path& file)
{
    // The comparison is case-sensitive and includes the dot, so "View.H" is not taken for a
    // source.
    static const std::set<std::string> extensions{".h", ".hpp", ".cpp", ".cc"};
    return extensions.count(file.extension().string()) != 0;
}

// The CMake file without its comments.
std::string cmakeCode(const fs::path& file)
{
    std::ifstream in(file);
    std::string code;
    // Without a '#', find gives npos and substr keeps the whole line. The newline put back keeps
    // the words of a call written over two lines apart.
    for (std::string line; std::getline(in, line);)
        code += line.substr(0, line.find('#')) + "\n";
    return code;
}

// The position in the table of the deepest layer folder holding the path.
std::optional<std::size_t> layerOf(const std::string& path, const std::vector<Layer>& table)
{
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::string& folder = table[i].folder;
        // The added slash keeps folder "ui" from claiming "uikit/A.h". The longest folder wins, so
        // "ui/widgets/Button.h" belongs to "ui/widgets" even though "ui" matches too.
        if (path.compare(0, folder.size() + 1, folder + "/") == 0 &&
            (!found || folder.size() > table[*found].folder.size()))
            found = i;
    }
    return found;
}

// The included file relative to the root: searched from the root first, as the
// build does, then from the including file's folder.
std::optional<std::string> resolve(const fs::path& root, const fs::path& includer, const std::string& name)
{
    for (const fs::path& base : {root, includer.parent_path()}) {
        // Normalizing folds "base/../util/Text.h" into "util/Text.h"; with the ".." left in,
        // layerOf would see a file of base.
        const fs::path candidate = (base / name).lexically_normal();
        if (fs::is_regular_file(candidate))
            return candidate.lexically_relative(root).generic_string();
    }
    return std::nullopt;
}

bool mayUse(const Layer& layer, const std::string& folder)
{
    // The uses are not followed further: if ui names util and util names base, ui still has to
    // name base itself.
    return folder == layer.folder || std::find(layer.uses.begin(), layer.uses.end(), folder) != layer.uses.end();
}

} // namespace

std::vector<Layer> layerTable(const fs::path& root)
{
    // Group 1 keeps a longer name that merely ends in folvane_layer from matching. Group 2 runs to
    // the first closing parenthesis, across line ends.
    static const std::regex call(R"re((^|[^\w])folvane_layer\s*\(([^)]*)\))re");
    const std::string code = cmakeCode(root / "CMakeLists.txt");
    std::vector<Layer> table;
    for (auto match = std::sregex_iterator(code.begin(), code.end(), call); match != std::sregex_iterator(); ++match) {
        std::istringstream words((*match)[2].str());
        Layer layer;
        words >> layer.folder;
        std::string word;
        // "ui USES base\n  util" gives folder ui with uses base and util. Without the word USES,
        // further words are dropped.
        if (words >> word && word == "USES") {
            while (words >> word)
                layer.uses.push_back(word);
        }
        table.push_back(layer);
    }
    return table;
}

std::vector<std::string> tableProblems(const std::vector<Layer>& table)
{
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (const std::string& used : table[i].uses) {
            // The search stops before the layer itself, so naming itself, a later layer or an
            // unknown folder is a problem alike.
            const auto lower = table.begin() + static_cast<std::ptrdiff_t>(i);
            if (std::none_of(table.begin(), lower, [&](const Layer& below) { return below.folder == used; }))
                problems.push_back(table[i].folder + " uses " + used + ", which is no layer below it");
        }
    }
    return problems;
}

std::vector<ForbiddenInclude> forbiddenIncludes(const fs::path& root)
{
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    const std::vector<Layer> table = layerTable(root);
    // A nested layer's files are met twice, once in the walk of the outer folder; the set keeps
    // one of each and sorts the findings by file.
    std::set<fs::path> sources;
    for (const Layer& layer : table) {
        // Iterating over a folder that does not exist would throw.
        if (!fs::is_directory(root / layer.folder))
            continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / layer.folder)) {
            if (entry.is_regular_file() && isCppSource(entry.path()))
                sources.insert(entry.path());
        }
    }

    std::vector<ForbiddenInclude> found;
    for (const fs::path& source : sources) {
        const std::string relative = source.lexically_relative(root).generic_string();
        const std::optional<std::size_t> layer = layerOf(relative, table);
        std::ifstream text(source);
        std::string line;
        std::smatch match;
        for (int number = 1; std::getline(text, line); ++number) {
            if (!std::regex_search(line, match, include))
                continue;
            const std::optional<std::string> included = resolve(root, source, match[1].str());
            // An include that resolves to no file, or to one outside the layers, gets no layer
            // here and is passed over.
            const std::optional<std::size_t> includedLayer = included ? layerOf(*included, table) : std::nullopt;
            if (layer && includedLayer && !mayUse(table[*layer], table[*includedLayer].folder))
                found.push_back({relative, number, *included, table[*layer].folder, table[*includedLayer].folder});
        }
    }
    return found;
}

std::string describe(const ForbiddenInclude& include)
{
    return include.file + ":" + std::to_string(include.line) + ": includes " + include.included + " (layer " +
           include.layer + " may not use " + include.includedLayer + ")";
}

} // namespace layers_test
