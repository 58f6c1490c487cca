#pragma once

#include <QString>

namespace spix {

struct LocatedItem;

// Writes the part of the item's window that the item covers as a PNG file,
// whatever the file's suffix; throws std::runtime_error with the reason when
// it cannot.
void saveItemScreenshot(const LocatedItem& located, const QString& file);

} // namespace spix
