/*
 * Makes shared pointers to PDF objects usable by name in Qt's variants and data streams, and
 * colours convertible to and from text.
 */
#include "PDF/Objects/MetaTypes.h"

#include "PDF/Objects/Color.h"
#include "PDF/Objects/Name.h"
#include "PDF/Objects/Reference.h"
#include "PDF/Objects/Stream.h"

#include <QMetaType>

namespace pdf {

namespace {

template <typename T>
void registerStreamable(const char* name)
{
    qRegisterMetaType<T>(name);
    qRegisterMetaTypeStreamOperators<T>(name);
}

bool registerAll()
{
    registerStreamable<NamePtr>("pdf::NamePtr");
    registerStreamable<ReferencePtr>("pdf::ReferencePtr");
    registerStreamable<StreamPtr>("pdf::StreamPtr");
    registerStreamable<ColorPtr>("pdf::ColorPtr");
    QMetaType::registerConverter<ColorPtr, QString>(&Color::asQString);
    QMetaType::registerConverter<QString, ColorPtr>(&Color::fromQString);
    return true;
}

} // namespace

void registerObjectMetaTypes()
{
    // A static's initialiser runs once even when threads arrive together; a repeated
    // registerConverter for the same pair of types would fail with a warning.
    static const bool registered = registerAll();
    (void)registered;
}

} // namespace pdf
