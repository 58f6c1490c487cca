#pragma once

#include <QString>

class QQuickItem;
class QQuickWindow;
class QQuickWidget;

namespace spix {

// An item found by its path, with the window that shows it.
struct LocatedItem
{
    QQuickItem* item = nullptr;
    QQuickWindow* window = nullptr; // the item's window; offscreen for a widget-hosted scene
    QQuickWidget* widget = nullptr; // the hosting widget, or null for a top-level window

    // The item and what hosts it are shown.
    bool isShown() const;
};

// The outcome of a lookup: the item, or why there is none.
struct ItemLookup
{
    LocatedItem found;
    QString problem;

    explicit operator bool() const { return found.item != nullptr; }
};

// Resolves "<window>/<objectName>/<objectName>…": first the object name of a
// top-level QQuickWindow, or of a top-level widget that holds a QQuickWidget;
// then each further name is searched depth-first among the items below the one
// found so far. The window name alone gives the window's root item.
ItemLookup findItem(const QString& path);

} // namespace spix
