/*
 * Builds the shared detached document through a function-local static, whose initialisation is
 * thread-safe, with a handler reporting version 1 throughout.
 */
#include "toolbox/qt/model/Detached.h"

namespace toolbox::qt::model::detached {

vh::vh()
    : VersionHandler({})
{
}

int vh::storedVersion(const QVariantMap&) const
{
    return 1;
}

int vh::currentVersion() const
{
    return 1;
}

record::record()
    : document(std::make_shared<vh>(), {})
{
}

record& instance()
{
    static record shared;
    return shared;
}

} // namespace toolbox::qt::model::detached
