#pragma once

#include "toolbox/qt/model/Document.h"
#include "toolbox/qt/model/VersionHandler.h"

#include <mutex>

// A document outside any file format, for stores that are built, read or
// copied apart from the working document.
namespace toolbox::qt::model::detached {

// One format version only: every map counts as current, nothing is upgraded.
class vh : public VersionHandler
{
public:
    vh();
    int storedVersion(const QVariantMap& map) const override;
    int currentVersion() const override;
};

// The process-wide detached document, without validators or undo stack; its
// users share it under the mutex.
struct record
{
    record();

    std::mutex mutex;
    Document document;
};

// Made on first use, destroyed at process exit.
record& instance();

} // namespace toolbox::qt::model::detached
