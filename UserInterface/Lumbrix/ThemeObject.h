#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>

namespace lumbrix {

// `Theme` of the module LumbrixUI: the colours the controls share with the
// views, and the font lookup.
class ThemeObject : public QObject
{
    Q_OBJECT
    // Secondary texts: titles of fields, units, hints.
    Q_PROPERTY(QColor labelColor READ labelColor CONSTANT)
    Q_PROPERTY(QColor selectionColor READ selectionColor CONSTANT)
    Q_PROPERTY(QColor selectedTextColor READ selectedTextColor CONSTANT)
    // A button that has the keyboard focus, plain, hovered and pressed.
    Q_PROPERTY(QColor buttonFocusColor READ buttonFocusColor CONSTANT)
    Q_PROPERTY(QColor buttonFocusHoverColor READ buttonFocusHoverColor CONSTANT)
    Q_PROPERTY(QColor buttonFocusPressedColor READ buttonFocusPressedColor CONSTANT)

public:
    using QObject::QObject;

    QColor labelColor() const { return QColor(0x5f, 0x65, 0x73); }
    QColor selectionColor() const { return QColor(0x2b, 0x6c, 0xc4); }
    QColor selectedTextColor() const { return Qt::white; }
    QColor buttonFocusColor() const { return selectionColor(); }
    QColor buttonFocusHoverColor() const { return QColor(0x3d, 0x7d, 0xd2); }
    QColor buttonFocusPressedColor() const { return QColor(0x1f, 0x58, 0xa6); }

    // The first of the families that is installed, else the default font's.
    Q_INVOKABLE QString availableFontName(const QStringList& names) const;
};

} // namespace lumbrix
