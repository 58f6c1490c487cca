/*
 * Serves the colours of a document along two separate paths. separationColors walks the pages
 * under the document's lock, fills m_separations through examine and converts the entries for the
 * caller. colorFromPDFColor looks a space up by identity in m_recentSpaces, then by description in
 * m_convertedSpaces, and creates an object in the document only when both miss; it takes no lock
 * of its own. pdfColorFromMuPDFColor goes the other way and caches nothing.
 */
#include "PDF/MuPDF/MuPDFDocumentColorManager.h"

#include "PDF/MuPDF/ColorSpaceScan.h"
#include "PDF/MuPDF/Converter.h"
#include "PDF/MuPDF/Document.h"
#include "PDF/MuPDF/ExactForm.h"
#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/SortedKeys.h"
#include "PDF/Objects/DocumentLock.h"

#include <mupdf/pdf.h>

#include <algorithm>
#include <cstring>

namespace mupdf {

MuPDFDocumentColorManager::MuPDFDocumentColorManager(Document& document)
    : m_document(document)
{
}

void MuPDFDocumentColorManager::scanForSeparationColorspaces() const
{
    const std::uint64_t count = m_document.getPageCount();
    const auto visitor = [this](pdf_obj* definition) {
        // The scan hands over either a dictionary, whose values are examined one by one, or a
        // single space.
        const bool isDictionary = guarded([&](fz_context* ctx) { return pdf_is_dict(ctx, definition) != 0; });
        if (!isDictionary) {
            examine(definition);
            return;
        }
        for (const auto& entry : sortedEntries(definition))
            examine(entry.second);
    };
    for (std::uint64_t index = 0; index < count; ++index) {
        if (pdf_obj* page = m_document.pageDictionary(index))
            scanObjectForColorSpaces(page, visitor);
    }
}

// A Separation array sets the table entry of its colorant; the last one found
// wins. Spot colours are known by their colorant names, so an array whose
// colorant is not a name (a malformed one) names nothing and is passed over.
void MuPDFDocumentColorManager::examine(pdf_obj* object) const
{
    struct Separation
    {
        pdf_obj* array;
        const char* colorant;
    };
    const Separation found = guarded([&](fz_context* ctx) {
        pdf_obj* array = pdf_resolve_indirect(ctx, object);
        if (!pdf_is_array(ctx, array))
            return Separation{nullptr, nullptr};
        pdf_obj* family = pdf_array_get(ctx, array, 0);
        const char* familyText = pdf_is_name(ctx, family)     ? pdf_to_name(ctx, family)
                                 : pdf_is_string(ctx, family) ? pdf_to_text_string(ctx, family)
                                                              : "";
        pdf_obj* colorant = pdf_array_get(ctx, array, 1);
        if (std::strcmp(familyText, "Separation") != 0 || !pdf_is_name(ctx, colorant))
            return Separation{nullptr, nullptr};
        // The ObjHandle below takes over this extra reference. The colorant text belongs to a name
        // inside the array, so it stays valid until the map has copied it as its key. [/Separation
        // /Gold /DeviceCMYK 7 0 R] is stored under "Gold".
        return Separation{pdf_keep_obj(ctx, array), pdf_to_name(ctx, colorant)};
    });
    if (found.array) {
        ObjHandle array(found.array);
        m_separations[found.colorant] = std::move(array);
    }
}

std::vector<pdf::ColorSpacePtr> MuPDFDocumentColorManager::separationColors() const
{
    const auto lock =
        pdf::DocumentLock::acquire(m_document.getMutex(), "MuPDFDocumentColorManager::separationColors()");
    const MessageScope scope(m_document.messages());
    if (!m_scanned) {
        scanForSeparationColorspaces();
        // Set only after the scan returns, so a scan that throws is run again by the next call.
        m_scanned = true;
    }
    std::vector<pdf::ColorSpacePtr> spaces;
    for (const auto& entry : m_separations)
        spaces.push_back(converter::convertColorSpace(entry.second.get()));
    return spaces;
}

ObjHandle MuPDFDocumentColorManager::createColorspaceObject(const pdf::ColorSpacePtr& space) const
{
    return converter::convertColorSpace(m_document.getDocument(), space);
}

MuPDFColor MuPDFDocumentColorManager::colorFromPDFColor(const pdf::ColorPtr& color) const
{
    if (!color)
        return MuPDFColor::null();
    const pdf::ColorSpacePtr& space = color->colorSpace();
    const auto recent = std::find_if(m_recentSpaces.begin(), m_recentSpaces.end(),
                                     [&](const RecentSpace& known) { return known.space == space; });
    // A hit leaves the order of the list alone: entries leave by when they were added, not by when
    // they were last used.
    if (recent != m_recentSpaces.end())
        return recent->converted->second.withValues(color->components());

    const std::string key = exactForm(space ? space->data() : QVariant());
    auto converted = m_convertedSpaces.find(key);
    if (converted == m_convertedSpaces.end()) {
        // This handle may go at the end of the block, as the MuPDFColor keeps its own reference to
        // the object.
        ObjHandle object = createColorspaceObject(space);
        converted = m_convertedSpaces.emplace(key, MuPDFColor(object.get(), {})).first;
    }
    if (m_recentSpaces.size() == kRecentSpaces)
        m_recentSpaces.erase(m_recentSpaces.begin());
    // The stored iterator stays valid because inserting into a std::map does not move its entries
    // and nothing here erases from m_convertedSpaces.
    m_recentSpaces.push_back({space, converted});
    return converted->second.withValues(color->components());
}

pdf::ColorPtr MuPDFDocumentColorManager::pdfColorFromMuPDFColor(const MuPDFColor& color) const
{
    if (color.isNull())
        return nullptr;
    // A shallow colour makes getColorSpaceObject throw, as it has no object to convert.
    return std::make_shared<pdf::Color>(converter::convertColorSpace(color.getColorSpaceObject()), color.getValues());
}

} // namespace mupdf
