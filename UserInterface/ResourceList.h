#pragma once

#include "PDF/Types/Enums.h"

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace declarative {

// The names of the mark images of one kind for the marks panel's choosers:
// the loaded resource files of that kind and the images the working
// document's marks use, sorted ignoring case. Built on the first read after
// an invalidation; main thread.
class ResourceList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items NOTIFY itemsChanged)

public:
    // Follows the resource folder of its kind.
    ResourceList(QObject* parent, pdf::eResourceType kind);
    ~ResourceList() override;

    QStringList items();
    // Exact text comparison; -1 when absent.
    Q_INVOKABLE int indexOf(const QString& element);

    // Forgets the names; the next read builds them again. A call from another
    // thread takes effect on the list's own.
    void invalidate();

signals:
    void itemsChanged();

private:
    QStringList buildItems() const;

    std::int32_t m_kind;
    // Empty: not built since the last invalidation.
    QStringList m_items;
    QMetaObject::Connection m_resourcesListener;
};

} // namespace declarative
