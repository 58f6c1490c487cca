/*
 * Adds the file name to the common colour-bar settings, starting with default.pdf.
 */
#include "app/model/marks/ColorBarParameters.h"

namespace app::model {

ColorBarParameters::ColorBarParameters(toolbox::qt::model::Document* doc)
    : ColorBarBaseParameters(doc)
{
    registerDataProperty("image", QStringLiteral("default.pdf"), boundNone(), boundNone(), Value);
}

} // namespace app::model
