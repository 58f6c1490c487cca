/*
 * Registers the text and its colour on top of the text mark settings.
 */
#include "app/model/marks/CustomTextParameters.h"

#include "basics/Translate.h"

namespace app::model {

CustomTextParameters::CustomTextParameters(toolbox::qt::model::Document* doc)
    : TextMarkParameters(doc)
{
    // The default is translated when the mark is created; the words in braces are variables, which
    // a translation must keep unchanged.
    registerDataProperty("text", translate("Marks Panel", "File {filename}, imposed on {date} {time}"), boundNone(),
                         boundNone(), Value);
    registerDataProperty("color", QVariant::fromValue(FVMetaStore::eMarksColor::Registration), boundNone(), boundNone(),
                         Value);
}

} // namespace app::model
