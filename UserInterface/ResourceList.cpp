/*
 * Builds a sorted list of names on demand and keeps it until told to forget it. A dispatcher
 * message about the matching resource kind, or a direct call of invalidate(), empties the list and
 * emits itemsChanged. The next items() gathers the loaded files and then the images used by the
 * document's marks.
 */
#include "UserInterface/ResourceList.h"

#include "PDF/Objects/FileManager.h"
#include "PDF/Objects/Services.h"
#include "app/model/FVDocument.h"
#include "app/model/marks/MarkParameters.h"
#include "application/Shell/AppController.h"
#include "basics/MessageDispatcher.h"

#include <algorithm>

namespace declarative {

ResourceList::ResourceList(QObject* parent, pdf::eResourceType kind)
    : QObject(parent)
    , m_kind(static_cast<std::int32_t>(kind))
{
    m_resourcesListener = MessageDispatcher::instance().registerListener(
        QStringLiteral("pdf::ResourceManager::ResourcesChanged"), [this](MessageDispatcher::SenderPtr, QVariant kind) {
            if (kind.toInt() == m_kind)
                invalidate();
        });
}

ResourceList::~ResourceList()
{
    // The listener captures this, so it has to be cut before the object is gone.
    QObject::disconnect(m_resourcesListener);
}

QStringList ResourceList::items()
{
    // An empty result looks like one not built, so a kind without names is gathered again on each
    // read.
    if (m_items.isEmpty())
        m_items = buildItems();
    return m_items;
}

int ResourceList::indexOf(const QString& element)
{
    return items().indexOf(element);
}

void ResourceList::invalidate()
{
    // Direct on the list's thread, queued from any other.
    QMetaObject::invokeMethod(this, [this] {
        // Cleared before the signal, so a view reading items() in response gets a fresh list.
        m_items.clear();
        emit itemsChanged();
    });
}

QStringList ResourceList::buildItems() const
{
    QStringList names;
    if (const std::shared_ptr<pdf::FileManager> files = pdf::Services::fileManager()) {
        for (const pdf::FileManager::sPDFFile& file : files->resourceFiles(static_cast<pdf::eResourceType>(m_kind)))
            names.append(file.fileName);
    }
    const auto marks = app::model::marksByResourceType(AppController::document().get());
    // Images already listed are skipped by exact comparison, so "a.pdf" and "A.pdf" can both
    // appear.
    for (const std::shared_ptr<app::model::MarkParameters>& mark : marks.value(m_kind)) {
        const QString image = mark->property("image").toString();
        // A mark whose image is not chosen yet uses none.
        if (!image.isEmpty() && !names.contains(image))
            names.append(image);
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    return names;
}

} // namespace declarative
