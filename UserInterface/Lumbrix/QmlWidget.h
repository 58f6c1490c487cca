#pragma once

#include <QQuickWidget>

class QmlUserInterface;

// Hosts a QML scene in a widget: the root item follows the widget's size, the
// library's QML modules are registered on the widget's engine, every QML
// error (a source that does not load included) reaches the engine's
// `warnings` signal, and the scene's dialogs go through the widget's
// QmlUserInterface.
class QmlWidget : public QQuickWidget
{
    Q_OBJECT

public:
    // The widget becomes a child of the parent widget; the owner holds the
    // widget's QmlUserInterface (the widget itself when there is no owner).
    QmlWidget(QObject* owner, QWidget* parent);

    QmlUserInterface* qmlUserInterface() const { return m_userInterface; }

private:
    QmlUserInterface* m_userInterface;
};
