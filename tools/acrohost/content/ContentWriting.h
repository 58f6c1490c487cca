#pragma once

#include "tools/acrohost/content/PdeObjects.h"

typedef struct pdf_obj pdf_obj;

namespace acrohost {

class HostDocument;

struct WrittenContent
{
    CosObj contents;
    CosObj resources;
};

// Writes the content into document as a new Form XObject with the form type,
// bounding box and (when not all zero) matrix of attrs, compressed; the
// resources are handed back, not put into the form. A content whose elements
// are still the ones read from Cos objects keeps those operators and
// resources; elements added after them are written from their records, after
// the read operators in a q ... Q block of their own.
WrittenContent writeContentAsForm(const PdeContent& content, HostDocument& document, const PDEContentAttrs& attrs);

// Writes the content into page (a page dictionary of document) as writeContentAsForm
// writes a form: the page's "Contents" becomes the compressed stream and its
// "Resources" the resources. stream: the number of the stream written before,
// rewritten in place; 0 for a new one, whose number is stored there.
void writeContentToPage(const PdeContent& content, HostDocument& document, pdf_obj* page, int& stream);

} // namespace acrohost
