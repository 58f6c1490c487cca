/*
 * Picks a font family by going through the wanted names in order of preference, so the order of
 * the installed families does not matter.
 */
#include "UserInterface/Lumbrix/ThemeObject.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace lumbrix {

QString ThemeObject::availableFontName(const QStringList& names) const
{
    const QStringList installed = QFontDatabase().families();
    for (const QString& name : names) {
        for (const QString& family : installed) {
            // The installed spelling is returned: "arial" finds "Arial".
            if (family.compare(name, Qt::CaseInsensitive) == 0)
                return family;
        }
    }
    return QGuiApplication::font().family();
}

} // namespace lumbrix
