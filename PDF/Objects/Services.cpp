/*
 * Builds, hands out and tears down the engine and the services around it as one singleton. The
 * constructor makes what exists before init: the tuning, the dispatcher and the streamer. Then
 * init makes the engine through the factory registered under its name, and the remaining services
 * except the preview and the raster cache, which wait for their first request. Accessors return
 * shared pointers, so a caller's copy can outlive finalize.
 */
#include "PDF/Objects/Services.h"

#include "PDF/Objects/ColorManager.h"
#include "PDF/Objects/Dispatcher.h"
#include "PDF/Objects/FileManager.h"
#include "PDF/Objects/IPDFLibrary.h"
#include "PDF/Objects/Info.h"
#include "PDF/Objects/ResourceManager.h"
#include "PDF/Objects/Scanner.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/SourceManager.h"
#include "basics/SystemInfo.h"
#include "toolbox/error/exception.h"

#include <stdexcept>

namespace pdf {

namespace {

std::string engineName(int engineId)
{
    switch (engineId) {
    case Services::acrobatEngine:
        return "acrobat";
    case Services::inProcessEngine:
        return "mupdf";
    default:
        throw toolbox::error::exception("Unknown PDF library requested", true);
    }
}

IPDFLibraryPtr createEngine(int engineId, const std::string& pipeName)
{
    const std::string name = engineName(engineId);
    const auto& engines = ServiceHooks::instance().engines;
    const auto factory = engines.find(name);
    // An entry with an empty factory counts as missing, since calling it would throw
    // std::bad_function_call instead of this message.
    if (factory == engines.end() || !factory->second)
        throw toolbox::error::exception(("The PDF engine '" + name + "' is not available in this build").c_str(), true);
    return factory->second(pipeName);
}

// The service the hook makes, or nothing when no layer registered one.
template <typename Service>
std::shared_ptr<Service> makeService(const ServiceHooks::Factory<Service>& factory)
{
    return factory ? factory() : nullptr;
}

Services::Tuning measuredTuning()
{
    const sSystemInfo system;
    return Services::Tuning(system.largestScreen, system.physicalMemory);
}

} // namespace

// Runs inside the initialisation of the static in instance(), so neither the dispatcher's
// constructor nor the streamer's factory may call a Services accessor. The streamer hook has to be
// set by then, as it is not looked at again.
Services::Services()
    : m_tuning(measuredTuning())
    , m_dispatcher(std::make_shared<Dispatcher>())
    , m_streamer(makeService(ServiceHooks::instance().streamer))
{
}

Services::~Services()
{
    finalize();
}

Services& Services::instance()
{
    static Services services;
    return services;
}

void Services::init(int engineId, const std::string& pipeName)
{
    // Stored before it is initialised, so that finalize also covers an engine whose initialize
    // threw.
    m_library = createEngine(engineId, pipeName);
    m_library->initialize();

    const ServiceHooks& hooks = ServiceHooks::instance();
    m_fileManager = std::make_shared<FileManager>();
    m_sourceManager = std::make_shared<SourceManager>();
    // Only constructed here; ResourceManager::init, which sets up the folders, is a separate call
    // that needs the file manager in place.
    m_resourceManager = std::make_shared<ResourceManager>();
    m_colorManager = std::make_shared<ColorManager>();
    // In the interface modes the scan loop starts right here and reads the tuning.
    m_scanner = std::make_shared<Scanner>();
    m_dashboard = makeService(hooks.dashboard);
    m_impositionManager = makeService(hooks.impositionManager);
    m_info = std::make_shared<Info>();
}

void Services::finalize()
{
    // The loops are told to stop while the services they use still exist.
    if (m_dispatcher)
        m_dispatcher->stop();
    m_dispatcher.reset();
    m_preview.reset();
    m_streamer.reset();
    m_rasterCache.reset();
    // Goes before the file manager, from which its destructor withdraws a pending load.
    m_resourceManager.reset();
    m_sourceManager.reset();
    m_fileManager.reset();
    m_scanner.reset();
    m_dashboard.reset();
    m_impositionManager.reset();
    m_info.reset();
    m_colorManager.reset();
    // Comes last, so that the services let go of the engine's objects before it is finalised.
    if (m_library) {
        m_library->finalize();
        m_library.reset();
    }
}

IPDFLibraryPtr Services::library()
{
    return instance().m_library;
}

std::shared_ptr<Dispatcher> Services::dispatcher()
{
    return instance().m_dispatcher;
}

std::shared_ptr<FileManager> Services::fileManager()
{
    return instance().m_fileManager;
}

std::shared_ptr<SourceManager> Services::sourceManager()
{
    return instance().m_sourceManager;
}

std::shared_ptr<ResourceManager> Services::resourceManager()
{
    return instance().m_resourceManager;
}

std::shared_ptr<ColorManager> Services::colorManager()
{
    return instance().m_colorManager;
}

std::shared_ptr<Streamer> Services::streamer()
{
    return instance().m_streamer;
}

std::shared_ptr<Scanner> Services::scanner()
{
    return instance().m_scanner;
}

std::shared_ptr<preflight::Dashboard> Services::dashboard()
{
    return instance().m_dashboard;
}

std::shared_ptr<ImpositionManager> Services::impositionManager()
{
    return instance().m_impositionManager;
}

std::shared_ptr<Preview> Services::preview()
{
    if (!ServiceHooks::instance().isInterfaceMode())
        throw std::runtime_error("Preview manager must not be used with non-GUI application mode.");
    Services& services = instance();
    // One mutex serves both lazy services and is held while the factory runs, so a factory must
    // not ask for the preview or the raster cache. An empty result is not remembered; the next
    // call tries again.
    std::lock_guard<std::mutex> lock(services.m_mutex);
    if (!services.m_preview)
        services.m_preview = makeService(ServiceHooks::instance().preview);
    return services.m_preview;
}

std::shared_ptr<RasterCache> Services::rasterCache()
{
    Services& services = instance();
    std::lock_guard<std::mutex> lock(services.m_mutex);
    if (!services.m_rasterCache)
        services.m_rasterCache = makeService(ServiceHooks::instance().rasterCache);
    return services.m_rasterCache;
}

std::shared_ptr<Info> Services::info()
{
    return instance().m_info;
}

const Services::Tuning& Services::tuning()
{
    return instance().m_tuning;
}

void Services::setTuning(const Tuning& tuning)
{
    // Assigned in place, so references handed out by tuning() see the new values.
    m_tuning = tuning;
}

} // namespace pdf
