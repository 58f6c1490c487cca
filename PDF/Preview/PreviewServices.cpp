/*
 * Fills the service registry's hooks with factories and hands the start-up registration the
 * function for the preflight types. No service is built here: each factory runs when its hook is
 * called, and those that need the system information carry a copy taken now.
 */
#include "PDF/Preview/PreviewServices.h"

#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "PDF/Preview/Preflight/Dashboard.h"
#include "PDF/Preview/Preflight/QmlTypes.h"
#include "PDF/Preview/Preview.h"
#include "PDF/Preview/RasterCache.h"
#include "app/model/TypeRegistration.h"
#include "basics/SystemInfo.h"

namespace pdf {

void registerPreviewServices()
{
    ServiceHooks& hooks = ServiceHooks::instance();
    hooks.dashboard = [] { return std::make_shared<preflight::Dashboard>(); };
    // The machine is read here, on the main thread; the raster cache is made on the preview's.
    const sSystemInfo system;
    hooks.rasterCache = [system] { return std::make_shared<RasterCache>(rasterResolution(system)); };
    hooks.preview = [system] {
        return std::make_shared<Preview>(Services::tuning(), restoreWorkersFor(system.idealThreadCount),
                                         Services::dispatcher());
    };
    // The page is moved away only when there is a cache; otherwise it comes back as it was.
    hooks.previewPageSubstitute = [](IPDFPagePtr page) {
        const std::shared_ptr<RasterCache> cache = Services::rasterCache();
        return cache ? cache->substitute(std::move(page)) : page;
    };
    app::model::setRegistrationHook(app::model::LaterLayerTypes::PreflightQml, preflight::registerQmlTypes);
}

} // namespace pdf
