/*
 * Saves and loads documents as XML and turns the settings that could not be read into log-ready
 * lines. Both directions build their serializer in xmlFor, a new one for each call, with the
 * document's own version handler.
 */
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

toolbox::qt::model::UnreadProperties deserializeDocumentXml(toolbox::qt::model::Document& document, QIODevice* device)
{
    return document.deserialize(xmlFor(document), device);
}

QStringList unreadSettingLines(const toolbox::qt::model::UnreadProperties& unread)
{
    QStringList lines;
    for (const toolbox::qt::model::sUnreadProperty& setting : unread)
        lines.append(QStringLiteral("%1 (%2)").arg(setting.keyPath, setting.reason));
    return lines;
}
