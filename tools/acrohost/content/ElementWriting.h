#pragma once

#include "tools/acrohost/content/PdeObjects.h"

namespace mupdf {
class ContentWriter;
}

namespace acrohost {

class FormResources;

// Writes an element added to a content from its record: its operators, in a
// q ... Q block of their own, with the objects they name entered in
// resources. Paths, forms (after their clip) and the images the host made
// are written; Failure for any other element (the text, shadings and the
// like that were read from operators).
void writeElement(const PdeObject& element, mupdf::ContentWriter& out, FormResources& resources);

} // namespace acrohost
