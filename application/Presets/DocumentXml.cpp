#include "application/Presets/DocumentXml.h"

#include "toolbox/qt/model/Document.h"
#include "toolbox/qt/model/serializer/Xml.h"

#include <memory>

namespace {

std::shared_ptr<toolbox::qt::model::serializer::Xml> xmlFor(const toolbox::qt::model::Document& document)
{
    return std::make_shared<toolbox::qt::model::serializer::Xml>(document.versionHandler());
}

} // namespace

void serializeDocumentXml(const toolbox::qt::model::Document& document, QIODevice* device)
{
    document.serialize(xmlFor(document), device);
}

void deserializeDocumentXml(toolbox::qt::model::Document& document, QIODevice* device)
{
    document.deserialize(xmlFor(document), device);
}
