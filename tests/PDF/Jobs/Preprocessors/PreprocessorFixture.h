#pragma once

#include "PDF/Objects/PageEntry.h"
#include "app/model/FVDocument.h"
#include "app/model/preprocessors/PreprocessorKinds.h"
#include "toolbox/units/multi_unit.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Preprocessor items of a job document applied to page entries, with the
// entries and boxes written as short texts so that expectations read like tables.
namespace folvane::test {

using pdf::preprocessor::PageEntry;
using Rect = pdf::RectTemplate<double>;

constexpr double pointsPerMillimetre = 2.834646;
// An A4 page in points, as the units table converts it.
const Rect a4{0, 0, 210 * pointsPerMillimetre, 297 * pointsPerMillimetre};

toolbox::paper::universal_t millimetres(long double figure);
toolbox::paper::universal_t points(long double figure);

// An entry of source page `page` (0-based) with all five boxes `box`.
PageEntry pageEntry(std::int64_t page, const Rect& box, std::int32_t angle = 0);
// A blank entry with all five boxes `box`.
PageEntry blankEntry(const Rect& box);
// Entries of pages 0 .. count - 1, all five boxes 0 0 100 100.
std::vector<PageEntry> pages(std::size_t count);

// "[x0 y0 x1 y1]", numbers rounded to 1e-6.
std::string boxText(const Rect& rect);
// The pages, 1-based: "1 2@90 -" ("-" a blank entry, "@angle" after a turned one);
// a run of one page repeated n times is "3x20".
std::string pageRuns(const std::vector<PageEntry>& entries);
// Everything of every entry, one line each: page, angle, landscape, scale, boxes.
std::string describe(const std::vector<PageEntry>& entries);

// A slicing item that keeps any value it is given, as a damaged store could hold it.
class UnclampedSlicing : public app::model::SlicingParameters
{
public:
    using SlicingParameters::SlicingParameters;

protected:
    QVariant clamp(const QVariant& value, const QVariant&, const QVariant&, const QVariant&) override { return value; }
};

class PreprocessorTest : public ::testing::Test
{
protected:
    PreprocessorTest();

    // A new item of the kind, labelled "L".
    template <typename Kind>
    std::shared_ptr<Kind> make()
    {
        const QString className = QString::fromLatin1(Kind::staticMetaObject.className());
        auto item = std::dynamic_pointer_cast<Kind>(document.construct(className));
        item->setLabel(QStringLiteral("L"));
        return item;
    }

    // The message of the item's failure; fails the test when the item applies,
    // when the failure is no error or when it changed the entries.
    QString failureOf(std::vector<PageEntry> entries, const app::model::PreprocessorParametersPtr& item);

    // Before the document: the model's types must be known to build it.
    bool typesRegistered;
    app::model::FVDocument document;
};

} // namespace folvane::test
