#pragma once

#include <QString>

namespace bench {

// Writes a PDF of `pages` A4 pages that are slow to draw: each carries a photo
// of its own (a 1200 x 900 JPEG) and dense vector art (thousands of stroked
// curves), as scanned brochures and maps do.
void writeHeavyPdf(const QString& path, int pages);

} // namespace bench
