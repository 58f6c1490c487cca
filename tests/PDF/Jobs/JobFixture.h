#pragma once

#include "PDF/Jobs/ImpositionManager.h"
#include "PDF/Types/Enums.h"
#include "PDF/Types/Geometry.h"
#include "app/model/DocumentModel.h"
#include "app/model/FVDocument.h"
#include "app/model/marks/MarksList.h"
#include "toolbox/units/multi_unit.h"

#include <QMetaObject>
#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pdf::test {

toolbox::paper::universal_t points(double figure);
toolbox::paper::universal_t millimetres(double figure);
toolbox::paper::multi_t sheetLength(double points);

// A job of the test's own: a document with its model, registered nowhere.
class JobModel : public ::testing::Test
{
protected:
    JobModel();

    app::model::DocumentModel& model() const;
    // Sheet size and content margins in points.
    void setSheet(double width, double height) const;
    void setMargins(double left, double right, double top, double bottom) const;
    // Cells side by side, without gaps.
    void setNoGaps() const;
    // Single-sided 1 x 1 N-Up on a sheet of that size: one sheet per source page.
    void setOneUp(double sheetWidth, double sheetHeight) const;
    // A new item of the mark class at the end of the marks list.
    template <typename Mark>
    std::shared_ptr<Mark> addMark() const
    {
        const auto marks = model().marksList();
        EXPECT_TRUE(marks->append(QString::fromLatin1(Mark::staticMetaObject.className())));
        return std::dynamic_pointer_cast<Mark>(marks->at(marks->count() - 1));
    }

    std::shared_ptr<app::model::FVDocument> document;
};

// One page of a source PDF: its media box and any further boxes.
struct SourcePage
{
    RectTemplate<double> mediaBox{0, 0, 100, 150};
    std::map<ePageBoxType, RectTemplate<double>> boxes;
    // Colorants of Separation colours the page fills a little square with.
    std::vector<std::string> spotColors;
};

// The job registered as the working document and the service registry started on
// MuPDF with this layer's services; every "ImpositionInvalidated" is recorded.
class JobOnMuPDF : public JobModel
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the pages as a PDF through the engine to sourcePath and opens it as the source.
    void openSource(const std::vector<SourcePage>& pages);
    // That many 100 x 150 pages.
    void openSource(int pageCount);

    ImpositionManager& manager() const;

    // The size-changed flags, in publication order.
    std::vector<bool> published;
    QString sourcePath;

private:
    QMetaObject::Connection m_listener;
};

} // namespace pdf::test
