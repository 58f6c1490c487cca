// A translation file (TS), as the language files and the user's own are read.
#include "tests/fuzz/FuzzSetup.h"

#include "UserInterface/Translation/TranslationFiles.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        utils::translate::readTs(folvane::fuzz::bytesOf(data, size));
    } catch (const std::runtime_error&) {
        // No TS, said so.
    }
    return 0;
}
