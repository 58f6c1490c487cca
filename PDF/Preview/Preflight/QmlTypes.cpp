/*
 * Registers the preflight classes and the status enumeration with Qt's type system, the classes
 * anonymously, so that QML has no name to create them by.
 */
#include "PDF/Preview/Preflight/QmlTypes.h"

#include "PDF/Preview/Preflight/Dashboard.h"
#include "PDF/Preview/Preflight/Indicator.h"
#include "PDF/Preview/Preflight/PreflightEnums.h"
#include "toolbox/platform/product.h"

#include <QtQml>

namespace pdf::preflight {

void registerQmlTypes()
{
    // QML only receives these objects, it never makes them.
    qmlRegisterAnonymousType<Indicator>(toolbox::platform::applicationIdentifier, 3);
    qmlRegisterAnonymousType<Dashboard>(toolbox::platform::applicationIdentifier, 3);
    // Lets a status travel in a QVariant or a queued connection under this name.
    qRegisterMetaType<eStatus>("pdf::preflight::eStatus");
    qmlRegisterUncreatableMetaObject(staticMetaObject, "preflight", 1, 0, "Preflight",
                                     QStringLiteral("Error: only enums"));
}

} // namespace pdf::preflight
