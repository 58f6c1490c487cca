#pragma once

#include "plugin/sdk/CosTypes.h"
#include "plugin/sdk/PDTypes.h"
#include "tools/acrohost/document/HostDocument.h"

#include <memory>
#include <string>

namespace acrohost {

// Registers a newly opened or created document with one reference.
PDDoc addDocument(std::unique_ptr<HostDocument> document);

// Opens the PDF file with one reference. No password is asked for: a
// document that needs one does not open.
PDDoc openDocumentFile(const std::string& path);

// Drops one reference; the document closes with its last one.
void releaseDocument(PDDoc document);

// The open document behind a handle; Failure for an unknown or closed one.
HostDocument& documentOf(PDDoc document);
HostDocument& documentOf(CosDoc document);
HostDocument& documentOf(ASFile file);
HostDocument& documentOf(PDOCContext context);
// The open document with that serial, or null.
HostDocument* findDocument(std::uint32_t serial);

// The host's own document, for Cos objects that belong to no document of the
// plug-in's (the names of device colour spaces); open while the host runs.
HostDocument& hostObjectsDocument();

PDDoc pdDocOf(const HostDocument& document);
CosDoc cosDocOf(const HostDocument& document);
ASFile fileOf(const HostDocument& document);
// Each document has one optional-content context.
PDOCContext ocContextOf(const HostDocument& document);

} // namespace acrohost
