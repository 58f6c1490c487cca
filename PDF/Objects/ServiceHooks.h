#pragma once

#include "PDF/Objects/EnginePointers.h"
#include "PDF/Objects/PageEntry.h"
#include "PDF/Types/Geometry.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace app::model {
class DocumentModel;
class FVDocument;
class PreprocessorParameters;
} // namespace app::model

namespace pdf {

class ImpositionManager;
class Preview;
class RasterCache;
class Streamer;
namespace preflight {
class Dashboard;
}

// What the layers above this one plug into the service registry: the engines by
// name, the services they build, the job questions they answer, the working
// document, and how the application runs. Filled on the main thread at start-up,
// before the registry is first used (it makes the streamer when it is made);
// only read afterwards. A service whose factory is unset is simply absent.
struct ServiceHooks
{
    enum class eRunMode { CommandLine, Interface, AcrobatInterface };

    // Makes an engine; the remote engine needs the pipe name, the in-process one ignores it.
    using EngineFactory = std::function<IPDFLibraryPtr(const std::string& pipeName)>;
    template <typename Service>
    using Factory = std::function<std::shared_ptr<Service>()>;

    std::map<std::string, EngineFactory> engines;
    Factory<Streamer> streamer;
    Factory<preflight::Dashboard> dashboard;
    Factory<ImpositionManager> impositionManager;
    Factory<Preview> preview;
    Factory<RasterCache> rasterCache;
    eRunMode runMode = eRunMode::CommandLine;

    // The application controller's working document, the same object for the whole run.
    std::function<std::shared_ptr<app::model::FVDocument>()> workingDocument;
    // Applies one preprocessor item to the page list in place; throws
    // preprocessor::preprocessor_exception for an item that cannot be applied.
    // Without it the source pages are used as they are.
    std::function<void(std::vector<preprocessor::PageEntry>&,
                       const std::shared_ptr<app::model::PreprocessorParameters>&)>
        applyPreprocessor;
    // The current job's sheet size and sheet count; without them no job is known.
    std::function<SizeTemplate<double>()> sheetSize;
    std::function<int()> sheetsCount;
    // What a preview sheet draws in place of a source page; without it, the page itself.
    std::function<IPDFPagePtr(IPDFPagePtr)> previewPageSubstitute;
    // Shows an exported document in the host editor; without it there is nothing
    // to show (the in-process engine has saved the file).
    std::function<void(const IPDFDocumentPtr&)> showExportedDocument;
    // The process ends as soon as its run is done, without freeing what it made:
    // a finished export is then left to the system to free, which it does faster.
    bool endsWithoutFreeing = false;

    // Empty when no working document is registered.
    std::shared_ptr<app::model::FVDocument> currentDocument() const;
    // The working document's root model; empty without a working document.
    std::shared_ptr<app::model::DocumentModel> currentModel() const;
    // The standalone interface or the one driven by Acrobat.
    bool isInterfaceMode() const { return runMode != eRunMode::CommandLine; }

    static ServiceHooks& instance();
};

} // namespace pdf
