/*
 * Builds pipe messages for tests from plain numbers and the pdf geometry types, leaving the
 * conversion of matrices and points to the acrobat helpers.
 */
#include "tests/plugin/WireValues.h"

#include "PDF/Acrobat/PipeGeometry.h"

namespace acrohost::test {

fvpipe::Rect rect(double x, double y, double width, double height)
{
    fvpipe::Rect r;
    r.mutable_point()->set_x(x);
    r.mutable_point()->set_y(y);
    r.mutable_size()->set_width(width);
    r.mutable_size()->set_height(height);
    return r;
}

fvpipe::PageParams placement(const std::string& document, std::uint32_t index, const pdf::Transform2D& matrix,
                             const std::vector<pdf::PointTemplate<double>>& clip)
{
    fvpipe::PageParams params;
    params.mutable_page()->set_dochandle(document);
    params.mutable_page()->set_index(index);
    *params.mutable_transform() = acrobat::toPipeTransform(matrix);
    // The corners keep their order, as they form a polygon. An empty clip adds no points and
    // leaves the message's clip path empty.
    for (const auto& corner : clip)
        *params.add_clippath() = acrobat::toPipePoint(corner);
    return params;
}

} // namespace acrohost::test
