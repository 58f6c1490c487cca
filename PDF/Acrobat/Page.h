#pragma once

#include "PDF/Acrobat/RemoteObject.h"
#include "PDF/Objects/PDFPageBase.h"

#include <array>
#include <mutex>
#include <optional>

namespace acrobat {

class Document;

// A page of a document the plug-in keeps; it goes as its document's handle and
// its index. Each value is asked for once and then served from here.
class Page : public pdf::PDFPageBase, public Transportable
{
public:
    Page(TransportPtr transport, Document* document, std::uint64_t index);

    void preload() const override;
    pdf::RectTemplate<double> getBox(pdf::ePageBoxType type) const override;
    pdf::eRotation getRotation() const override;
    double getRastersWeight() const override;
    bool hasAnnotations() const override;

private:
    // The cached value, asked for under the page's mutex when missing; a failed
    // request leaves it missing.
    template <typename Value, typename Ask>
    Value cached(std::optional<Value>& value, Ask ask) const;

    mutable std::mutex m_mutex;
    mutable std::optional<pdf::eRotation> m_rotation;
    mutable std::array<std::optional<pdf::RectTemplate<double>>, 5> m_boxes;
    mutable std::optional<bool> m_hasAnnotations;
    mutable std::optional<double> m_rastersWeight;
};

} // namespace acrobat
