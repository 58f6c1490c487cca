#pragma once

#include <QQmlEngine>
#include <QThread>

#include <memory>
#include <utility>

// An object that QML reads while shared pointers own it: never taken over by a
// QML engine, and destroyed on the thread it belongs to even when a worker
// drops the last pointer.
template <class T, class... Args>
std::shared_ptr<T> makeInterfaceObject(Args&&... args)
{
    auto* object = new T(std::forward<Args>(args)...);
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return std::shared_ptr<T>(object, [](T* ended) {
        if (ended->thread() == QThread::currentThread())
            delete ended;
        else
            ended->deleteLater();
    });
}
