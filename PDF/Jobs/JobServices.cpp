#include "PDF/Jobs/JobServices.h"

#include "PDF/Jobs/Preprocessors/ApplyPreprocessor.h"
#include "PDF/Objects/ServiceHooks.h"

namespace pdf {

void registerJobServices()
{
    [[maybe_unused]] auto& hooks = ServiceHooks::instance();
    hooks.applyPreprocessor = preprocessor::applyPreprocessor;
}

} // namespace pdf
