/*
 * Installs two callbacks in the shared hooks object: one builds an engine for a given pipe name,
 * the other brings an exported document up in the host.
 */
#include "PDF/Acrobat/AcrobatEngine.h"

#include "PDF/Acrobat/Document.h"
#include "PDF/Acrobat/Library.h"
#include "PDF/Objects/ServiceHooks.h"

namespace acrobat {

void registerAcrobatEngine()
{
    auto& hooks = pdf::ServiceHooks::instance();
    hooks.engines["acrobat"] = [](const std::string& pipeName) { return std::make_shared<Library>(pipeName); };
    // A null pointer or another engine's document fails the cast and is passed over without an
    // error.
    hooks.showExportedDocument = [](const pdf::IPDFDocumentPtr& document) {
        if (const auto remote = std::dynamic_pointer_cast<Document>(document))
            remote->showInAcrobat();
    };
}

} // namespace acrobat
