#pragma once

#include "toolbox/qt/model/UnreadProperties.h"

#include <QStringList>

class QIODevice;

namespace toolbox::qt::model {
class Document;
}

// Writes the document in the current preset format.
void serializeDocumentXml(const toolbox::qt::model::Document& document, QIODevice* device);

// Reads a preset into the document, upgrading an older format on the way, and
// installs it as the document's new root. The serializer's exceptions pass
// through; a failure leaves the document as it was. Returns the settings whose
// stored values could not be read and took their defaults.
toolbox::qt::model::UnreadProperties deserializeDocumentXml(toolbox::qt::model::Document& document, QIODevice* device);

// One line a setting: "sheetWidth ('100000_m': Incorrect size units specified (m))".
QStringList unreadSettingLines(const toolbox::qt::model::UnreadProperties& unread);
