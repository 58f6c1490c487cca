#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers_test {

// A layer folder and the lower layers it may use, as the top-level CMake
// file's folvane_layer calls name them.
struct Layer
{
    std::string folder;
    std::vector<std::string> uses;
};

// One include of a layer's source that names a file of a layer it may not use.
struct ForbiddenInclude
{
    std::string file; // relative to the source root
    int line = 0;
    std::string included;
    std::string layer;
    std::string includedLayer;
};

// The layers in the order the top-level CMake file adds them, lowest first.
std::vector<Layer> layerTable(const std::filesystem::path& root);

// Uses of the table that name no layer below the using one, as
// "layer uses folder, which is no layer below it".
std::vector<std::string> tableProblems(const std::vector<Layer>& table);

// Every #include "..." of the layers' C++ sources that leads into a layer
// other than the including file's own and those it may use.
std::vector<ForbiddenInclude> forbiddenIncludes(const std::filesystem::path& root);

// "file:line: includes ... (layer ... may not use ...)".
std::string describe(const ForbiddenInclude& include);

} // namespace layers_test
