#pragma once

#include "PDF/Imposition/Booklet/CollateMarkAnchors.h"
#include "PDF/Imposition/Booklet/SignatureBender.h"
#include "PDF/Imposition/IGenerator.h"
#include "PDF/Types/BookletEnums.h"

#include <cstdint>
#include <map>

namespace pdf::imposition::booklet {

// The "Booklet" layout: plans the signatures of a saddle-stitched or perfect-bound
// booklet, lets the signature bender decide which page goes into which cell, and
// lays the folded sheets out as a grid of spreads.
class GeneratorSaddleStitch : public IGenerator
{
public:
    explicit GeneratorSaddleStitch(std::uint64_t pageCount);
    ~GeneratorSaddleStitch() override;

    eType bookletType() const { return m_type; }
    void setBookletType(eType type) { m_type = type; }
    eMode bookletMode() const { return m_mode; }
    void setBookletMode(eMode mode) { m_mode = mode; }
    // Without perfect binding all sheets are nested into one signature.
    bool perfectBound() const { return m_perfectBound; }
    void setPerfectBound(bool perfectBound) { m_perfectBound = perfectBound; }
    int sheetsPerSignature() const { return m_sheetsPerSignature; }
    void setSheetsPerSignature(int sheets) { m_sheetsPerSignature = sheets; }
    // Pads a short last signature of a perfect-bound booklet with blank pages.
    bool hasFillersForLastSignature() const { return m_fillersForLastSignature; }
    void setFillersForLastSignature(bool fillers) { m_fillersForLastSignature = fillers; }
    bool hasCreep() const { return m_creep; }
    void setCreep(bool creep) { m_creep = creep; }
    // Creep shifts of the outermost and the innermost pages, points.
    float outsideCreepShift() const { return m_outsideCreepShift; }
    void setOutputCreepShift(float shift) { m_outsideCreepShift = shift; }
    float insideCreepShift() const { return m_insideCreepShift; }
    void setInsideCreepShift(float shift) { m_insideCreepShift = shift; }

    // Folding settings: right to left, manual folding, part size, creep mode, fillers grouping.
    SignatureBender& signatureBender() { return m_bender; }

    // Plans the signatures; a sheet index of -1 plans without preparing the bender
    // for a particular sheet.
    void prepare(std::int32_t sheetIndex) const;
    // All pages of the booklet for saddle stitch.
    std::int32_t pagesPerSignature() const;
    std::int32_t GetTargetRows() const;
    std::int32_t GetTargetColumns() const;
    // Per generated sheet side, the collating marks of the signatures whose outer
    // spread it shows.
    const std::map<std::uint64_t, CollatingAnchors>& collatingMarks() const { return m_collatingMarks; }

    std::uint64_t GetSheetCount() const override;
    LayoutSheetDescriptor GetSheetContent(std::uint64_t sheetIndex) const override;
    SizeTemplate<double> computeGridSize(const SizeTemplate<double>& pageSize, const GapsList& gapsH,
                                         const GapsList& gapsV) const override;
    bool canFitToSize() const override;
    void fitToSize(const SizeTemplate<double>& area, const SizeTemplate<double>& pageSize, const GapsList& gapsH,
                   const GapsList& gapsV) override;
    std::int32_t pagesCount() const override;
    std::int32_t page(std::int32_t k, bool back) const override;
    RectTemplate<double> computeTrimBox(std::int32_t k, const PointTemplate<double>& offset,
                                        const SizeTemplate<double>& pageSize, const GapsList& gapsH,
                                        const GapsList& gapsV) const override;
    RectTemplate<double> computeBleedBox(std::int32_t k, const SizeTemplate<double>& pageSize,
                                         const RectTemplate<double>& trim, const RectTemplate<double>& limit,
                                         const GapsList& gapsH, const GapsList& gapsV) const override;
    void setupCustomTextVariables(const ITextFormatterPtr& formatter) const override;
    bool supportsRotate90() const override;
    void afterProcessingGrid(Sheet& sheet, const GeneratorGPP& gpp) const override;
    void afterProcessingSheet(Sheet& sheet, const sImpositionStatus& status,
                              const SheetImpositionParameters& parameters) const override;

private:
    // The document model keeps it at 1 or more; anything less counts as 1.
    std::int32_t signatureSheets() const;
    PlatePostProcessing platePostProcessing() const;

    bool m_perfectBound = false;
    std::int32_t m_sheetsPerSignature = 1;
    bool m_fillersForLastSignature = false;
    bool m_creep = false;
    float m_insideCreepShift = 0;
    float m_outsideCreepShift = 0;
    eType m_type = eType::up2;
    eMode m_mode = eMode::Sheetwise;
    std::uint64_t m_pageCount;

    // Queries are const but plan, fold and record anchors as they go; the
    // imposition manager serialises them.
    mutable SignatureBender m_bender;
    mutable std::int32_t m_sheetCount = 0;
    mutable std::int32_t m_targetRows = 1;
    mutable std::int32_t m_targetColumns = 1;
    mutable std::int32_t m_pagesPerSignature = 0;
    mutable std::map<std::uint64_t, CollatingAnchors> m_collatingMarks;
};

} // namespace pdf::imposition::booklet
