#pragma once

class QIODevice;

namespace toolbox::qt::model {
class Document;
}

// Writes the document in the current preset format.
void serializeDocumentXml(const toolbox::qt::model::Document& document, QIODevice* device);

// Reads a preset into the document, upgrading an older format on the way, and
// installs it as the document's new root. The serializer's exceptions pass
// through; a failure leaves the document as it was.
void deserializeDocumentXml(toolbox::qt::model::Document& document, QIODevice* device);
