#pragma once

#include "PDF/Imposition/IGenerator.h"

#include <cstdint>

namespace app::model {
class DocumentModel;
}

namespace pdf {

// The layout generator the model's layout type asks for, over `pageCount` source
// pages, its grid fitted to the sheet when the model asks for an automatic grid and
// the layout can fit. Throws std::runtime_error for an unknown layout type.
imposition::IGeneratorPtr makeGenerator(const app::model::DocumentModel& model, std::uint64_t pageCount);

// Lets the generator choose its grid for the model's sheet less its margins (one
// step-and-repeat copy's share of it), turned with the content rotation. A layout
// that cannot fit keeps its grid.
void fitGeneratorToSheet(imposition::IGenerator& generator, const app::model::DocumentModel& model);

} // namespace pdf
