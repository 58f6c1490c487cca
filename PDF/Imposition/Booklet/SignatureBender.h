#pragma once

#include "PDF/Imposition/Booklet/BookSheet.h"
#include "PDF/Imposition/Booklet/CollateMarkAnchors.h"
#include "PDF/Imposition/Booklet/WorkingPlate.h"
#include "PDF/Imposition/LayoutPageDescriptor.h"
#include "PDF/Types/BookletEnums.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace pdf::imposition::booklet {

// Decides which booklet page goes into which cell of each side of one signature
// by folding its sheets the way a folding machine would and numbering the pages
// of the folded stack in reading order. The folding is cached: the sides of one
// signature are laid out from one folding.
class SignatureBender
{
public:
    // What the generator tells about the job and the side being laid out.
    struct sJobInfo
    {
        std::int32_t pageOffset = 0;  // booklet pages before this signature
        std::int32_t sheetIndex = -1; // the side being laid out, across the job
        std::int32_t sheetCount = 0;  // sides of the job
        std::int32_t sidesPerSignature = 0;
        bool perfectBinding = false;
        std::uint64_t totalPageCount = 0;
        double outsideCreepShift = 0; // points, 0 when creep is off
        double insideCreepShift = 0;
    };

    struct sLayout
    {
        LayoutSheetDescriptor cells; // sorted by grid position (row, column), kept in bookletPosition
        CollatingAnchors anchors;
    };

    explicit SignatureBender(int totalPageCount);

    int bendCount() const { return m_bendCount; }
    void setBendCount(int folds);
    int paperUnits() const { return m_paperUnits; }
    // Sheets of the signature being folded, at least 1.
    void setPaperUnits(int sheets);
    bool manualFolding() const { return m_manualFolding; }
    void setManualFolding(bool manual);
    // Sheets folded together when folding by hand.
    int sheetsPerFold() const { return m_sheetsPerFold; }
    void setSheetsPerFold(int sheets);
    // The gap opened at every fold but the spine, points.
    double foldOffset() const { return m_foldOffset; }
    void setFoldOffset(double offset);
    bool rightToLeft() const { return m_rightToLeft; }
    void setRightToLeft(bool rightToLeft);
    eCreepMode creepMode() const { return m_creepMode; }
    void setCreepMode(eCreepMode mode);
    eFillersGrouping fillersGrouping() const { return m_fillersGrouping; }
    void setFillersGrouping(eFillersGrouping grouping);
    const sJobInfo& generalJobInfo() const { return m_jobInfo; }
    void setGeneralJobInfo(const sJobInfo& info);

    // Rows and columns of one sheet side.
    int rowCount();
    int columnCount();
    // The paper units, once the counts are valid.
    int sheetCount();
    void count();

    void process();
    void markForProcess();
    // The sheets of the signature after folding, folding first when needed.
    const std::vector<book::sSheet>& sheets();

    // The cells of one side of the signature (local side index below twice the
    // paper units) and the collating anchors found on it.
    sLayout makeLayout(std::size_t side, PlatePostProcessing plates);

    // The three ways of printing a side, over given sheets.
    void generatePureSheetwiseLayout(const std::vector<book::sSheet>& sheets, std::size_t side,
                                     LayoutSheetDescriptor& layout);
    void generatePureWorkAndTurnLayout(const std::vector<book::sSheet>& sheets, std::size_t side,
                                       LayoutSheetDescriptor& layout);
    void generatePureWorkAndTumbleLayout(const std::vector<book::sSheet>& sheets, std::size_t side,
                                         LayoutSheetDescriptor& layout);
    // Appends one plate at a grid offset (columns, rows); a turned plate is laid
    // out upside down.
    void layoutFromPlate(const book::sPlate& plate, LayoutSheetDescriptor& layout, std::pair<int, int> gridOffset,
                         bool turned);

    // Diagnostic listings of a folding, each block opened by a line of 13 "=".
    static void printAxises(const std::set<book::sFoldAxis>& axes, std::ostream& out = std::cout);
    static void printPlates(const std::vector<book::WorkingPlate>& plates, std::ostream& out = std::cout);

private:
    void dropCounts();
    void dropFolding();
    int partSize() const;
    int stitchFillerCount() const;
    void fold(std::vector<book::sSheet>& sheets, std::vector<book::sCell*>& stack, std::set<book::sFoldAxis>& axes);
    void numberPages(const std::vector<book::sCell*>& stack) const;
    void applyFoldLines(std::vector<book::sSheet>& sheets, const std::set<book::sFoldAxis>& axes) const;
    void applyFoldOffset(book::sPlate& plate, const book::sFoldAxis& axis) const;
    void applySpine(book::sPlate& plate, int column) const;
    double creepShift(const book::sCell& cell) const;

    std::int32_t m_totalPageCount;
    std::int32_t m_bendCount = 1;
    std::int32_t m_paperUnits = 1;
    bool m_manualFolding = false;
    std::int32_t m_sheetsPerFold = -1;
    eFillersGrouping m_fillersGrouping = eFillersGrouping::AtTheEnd;
    double m_foldOffset = 0;
    bool m_rightToLeft = false;
    eCreepMode m_creepMode = eCreepMode::Both;
    sJobInfo m_jobInfo;
    std::int32_t m_rows = 1;
    std::int32_t m_columns = 1;
    bool m_countsValid = false;
    bool m_folded = false;
    std::shared_ptr<std::vector<book::sSheet>> m_sheets;
    CollatingAnchors m_anchors;
};

} // namespace pdf::imposition::booklet
