/*
 * Plugs this layer's functions into the ServiceHooks singleton. The factories are only stored here
 * and create nothing until called. The size and count hooks look the manager up at each call and,
 * while there is none, give its own answers for a missing source document.
 */
#include "PDF/Jobs/JobServices.h"

#include "PDF/Jobs/ImpositionManager.h"
#include "PDF/Jobs/Preprocessors/ApplyPreprocessor.h"
#include "PDF/Jobs/Streamer.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"

namespace pdf {

void registerJobServices()
{
    auto& hooks = ServiceHooks::instance();
    hooks.applyPreprocessor = preprocessor::applyPreprocessor;
    hooks.impositionManager = [] { return std::make_shared<ImpositionManager>(); };
    hooks.streamer = [] { return std::make_shared<Streamer>(); };
    hooks.sheetSize = [] {
        const std::shared_ptr<ImpositionManager> manager = Services::impositionManager();
        return manager ? manager->sheetSize() : SizeTemplate<double>{-1, -1};
    };
    hooks.sheetsCount = [] {
        const std::shared_ptr<ImpositionManager> manager = Services::impositionManager();
        return manager ? manager->sheetsCount() : 0;
    };
}

} // namespace pdf
