#pragma once

#include "PDF/Imposition/IAddPageProcessorDelegate.h"
#include "PDF/Imposition/IPageProcessor.h"
#include "PDF/Types/Geometry.h"

#include <cstdint>
#include <memory>

namespace pdf::imposition {

// Puts the source page of each cell onto the sheet: its trim box stretched onto the
// cell's trim box, turned by the cell's rotation, shown up to the cell's bleed limit.
class PageProcessor_AddPage : public IPageProcessor
{
public:
    // The same boxes for every page.
    PageProcessor_AddPage(std::uint64_t count, const RectTemplate<double>& trim, const RectTemplate<double>& bleed);
    // Boxes per page from the provider; rotate90 turns every page by 90 degrees more.
    PageProcessor_AddPage(std::uint64_t count, std::shared_ptr<IAddPageProcessorDelegate> delegate, bool rotate90);

    void Process(Sheet& sheet, const LayoutPageDescriptor& descriptor, const RectTemplate<double>& trim,
                 const RectTemplate<double>& bleed) const override;

private:
    std::uint64_t m_count;
    RectTemplate<double> m_sourceTrim;
    RectTemplate<double> m_sourceBleed;
    bool m_rotate90 = false;
    std::shared_ptr<IAddPageProcessorDelegate> m_delegate;
};

} // namespace pdf::imposition
