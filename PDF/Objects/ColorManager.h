#pragma once

#include "PDF/Objects/Color.h"
#include "PDF/Objects/ColorSpace.h"
#include "PDF/Objects/EnginePointers.h"
#include "toolbox/LockRank.h"

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace toolbox::qt::model {
class MultiListener;
}

namespace pdf {

// Knows the spot colours of the current job: the Separation colorants of the
// source PDFs and of the mark PDFs that enabled marks use. It collects lazily:
// change notices only mark it dirty, and the next question collects again on
// the asking thread. Questions may come from any thread.
class ColorManager : public QObject
{
public:
    ColorManager();
    ~ColorManager() override;

    // Watches the image and the enabled state of the working document's
    // resource marks; marks the table dirty.
    void prepareListener();
    // The colorant names, "All" and "None" left out when `withoutSpecial` is set.
    std::set<std::string> colorNames(bool withoutSpecial);
    // A standard colour text or a collected colorant at full tint; empty for ""
    // and "$Null". Throws for any other name.
    ColorPtr colorFromName(const std::string& name);

private:
    void markDirty();
    void collectWhenDirty();

    toolbox::RankedMutex<std::mutex> m_mutex{toolbox::LockRank::ColorManager, "ColorManager"};
    std::vector<IPDFDocumentPtr> m_documents;
    std::map<std::string, ColorSpacePtr> m_colors;
    std::shared_ptr<toolbox::qt::model::MultiListener> m_listener;
    // Every notice counts up; the table is current while it was collected at the latest count.
    std::atomic<std::uint64_t> m_notices{1};
    std::atomic<std::uint64_t> m_collectedAt{0};
    QMetaObject::Connection m_sourcesChanged;
};

} // namespace pdf
