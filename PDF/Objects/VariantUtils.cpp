/*
 * Compares two variants by bringing them to a common type and then choosing the comparison for
 * that type. Maps and lists call `areEqual` again for each element, so references and mixed number
 * types are also resolved inside nested values.
 */
#include "PDF/Objects/VariantUtils.h"

#include "PDF/Objects/Name.h"
#include "PDF/Objects/Reference.h"
#include "PDF/Objects/Stream.h"

#include <QVariantList>
#include <QVariantMap>

#include <cmath>

namespace pdf::VariantUtils {

namespace {

bool mapsEqual(const QVariantMap& a, const QVariantMap& b)
{
    if (a.size() != b.size())
        return false;
    // With equal sizes, finding each key of `a` in `b` is enough; `b` cannot then hold a further
    // key.
    for (auto it = a.constBegin(); it != a.constEnd(); ++it) {
        const auto other = b.constFind(it.key());
        if (other == b.constEnd() || !areEqual(it.value(), other.value()))
            return false;
    }
    return true;
}

bool listsEqual(const QVariantList& a, const QVariantList& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!areEqual(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

bool streamsEqual(const StreamPtr& a, const StreamPtr& b)
{
    // A null stream pointer equals only another null one.
    if (!a || !b)
        return a == b;
    return *a == *b;
}

} // namespace

// Both arguments are copies, so dereferencing and converting leave the caller's values alone.
bool areEqual(QVariant a, QVariant b)
{
    a = Reference::dereference(a);
    b = Reference::dereference(b);

    if (a.userType() != b.userType()) {
        // A conversion that fails (text to number, say) leaves a default value
        // behind; such values are different, not equal.
        if (b.canConvert(a.userType())) {
            if (!b.convert(a.userType()))
                return false;
        } else if (a.canConvert(b.userType())) {
            if (!a.convert(b.userType()))
                return false;
        } else {
            return false;
        }
    }

    if (a.isNull())
        return true;
    if (Name::isName(a))
        return Name::qString(a) == Name::qString(b);
    if (Stream::isStream(a))
        return streamsEqual(a.value<StreamPtr>(), b.value<StreamPtr>());

    switch (a.userType()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // For a Double 2.00005 against an Int 2, `b` has become 2.0 above; the difference of about
        // 0.00005 counts as equal.
        return std::fabs(a.toFloat() - b.toFloat()) < 0.0001f;
    case QMetaType::QVariantMap:
        return mapsEqual(a.toMap(), b.toMap());
    case QMetaType::QVariantList:
        return listsEqual(a.toList(), b.toList());
    default:
        return a == b;
    }
}

} // namespace pdf::VariantUtils
