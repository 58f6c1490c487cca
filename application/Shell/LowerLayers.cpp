/*
 * Connects the PDF layer and the model to the engine, services and document they reach through
 * hooks.
 */
#include "application/Shell/LowerLayers.h"

#include "PDF/Jobs/JobServices.h"
#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/MetaTypes.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Preview/PreviewServices.h"
#include "app/model/TypeRegistration.h"
#include "application/Shell/AppController.h"

void registerLowerLayers()
{
    pdf::ServiceHooks& hooks = pdf::ServiceHooks::instance();
    // The library is made when the hook is called, not here; its string argument is ignored.
    hooks.engines["mupdf"] = [](const std::string&) { return std::make_shared<mupdf::Library>(); };
    pdf::registerJobServices();
    pdf::registerPreviewServices();
    hooks.workingDocument = &AppController::document;
    app::model::setRegistrationHook(app::model::LaterLayerTypes::PdfValues, pdf::registerObjectMetaTypes);
}
