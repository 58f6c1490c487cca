/*
 * Resolves a slash-separated path to a Qt Quick item. findWindow() turns the first name into a
 * scene's root item and its host, then findItem() replaces only the item for each further name, so
 * window and widget stay those of the first step.
 */
#include "application/TestServer/ItemPath.h"

#include <QApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QStringList>
#include <QWidget>

namespace spix {

namespace {

QQuickWidget* quickWidgetIn(QWidget* widget)
{
    if (auto* quickWidget = qobject_cast<QQuickWidget*>(widget))
        return quickWidget;
    return widget->findChild<QQuickWidget*>();
}

ItemLookup findWindow(const QString& name)
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quickWindow = qobject_cast<QQuickWindow*>(window);
        if (quickWindow && window->objectName() == name)
            return {{quickWindow->contentItem(), quickWindow, nullptr}, {}};
    }
    // The widget list is only asked for in a widget application; a plain QGuiApplication has none.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() != name)
                continue;
            if (QQuickWidget* quickWidget = quickWidgetIn(widget))
                return {{quickWidget->quickWindow()->contentItem(), quickWidget->quickWindow(), quickWidget}, {}};
            // The first widget of that name decides, even if another one with a scene has the same
            // name.
            return {{}, QStringLiteral("window '%1' shows no Qt Quick scene").arg(name)};
        }
    }
    return {{}, QStringLiteral("no window named '%1'").arg(name)};
}

QQuickItem* findBelow(QQuickItem* root, const QString& name)
{
    // These are the visual children. A match deep below the first child wins over a second child
    // that matches directly.
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = findBelow(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

bool LocatedItem::isShown() const
{
    // A QQuickWidget's window is offscreen, so the widget tells whether the scene is shown.
    const bool hostShown = widget ? widget->isVisible() : window->isVisible();
    return hostShown && item->isVisible();
}

ItemLookup findItem(const QString& path)
{
    const QStringList names = path.split(QLatin1Char('/'));
    // Refuses an empty path, a slash at either end and a double slash.
    if (names.contains(QString()))
        return {{}, QStringLiteral("malformed item path '%1'").arg(path)};

    ItemLookup lookup = findWindow(names.first());
    for (int i = 1; lookup && i < names.size(); ++i) {
        lookup.found.item = findBelow(lookup.found.item, names[i]);
        // The loop then stops. For "main/page/ok" without such an item this reads "no item named
        // 'ok' below 'main/page'".
        if (!lookup)
            lookup.problem =
                QStringLiteral("no item named '%1' below '%2'").arg(names[i], names.mid(0, i).join(QLatin1Char('/')));
    }
    return lookup;
}

} // namespace spix
