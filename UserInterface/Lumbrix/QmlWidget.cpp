#include "UserInterface/Lumbrix/QmlWidget.h"

#include "UserInterface/Lumbrix/QmlModules.h"
#include "UserInterface/Lumbrix/QmlUserInterface.h"

#include <QQmlEngine>
#include <QQmlError>

QmlWidget::QmlWidget(QObject* owner, QWidget* parent)
    : QQuickWidget(parent)
    , m_userInterface(new QmlUserInterface(this, owner ? owner : this))
{
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    lumbrix::registerQmlModules(*engine(), *m_userInterface);
    // A source that does not load is only printed by the widget; the host
    // hears of it with the engine's other warnings.
    connect(this, &QQuickWidget::statusChanged, this, [this](QQuickWidget::Status status) {
        if (status == QQuickWidget::Error)
            emit engine()->warnings(errors());
    });
}
