#include "tests/plugin/WireValues.h"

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

} // namespace acrohost::test
