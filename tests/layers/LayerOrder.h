#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers_test {

// One include of a layer's source that names a file of a layer above it.
struct UpwardInclude
{
    std::string file; // relative to the source root
    int line = 0;
    std::string included;
    std::string layer;
    std::string includedLayer;
};

// The layer folders in the order the top-level CMake file adds them, lowest
// first; the tests and the benchmarks are no layers.
std::vector<std::string> layerOrder(const std::filesystem::path& root);

// Every #include "..." of the layers' C++ sources that leads into a layer
// above the including file's own, by file and line.
std::vector<UpwardInclude> upwardIncludes(const std::filesystem::path& root);

// "file:line: includes ... (layer ... is above ...)".
std::string describe(const UpwardInclude& include);

} // namespace layers_test
