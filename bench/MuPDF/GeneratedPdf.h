#pragma once

#include <QString>

namespace bench {

enum class PageTree { Flat, Balanced };

// Writes a PDF of `pages` small text pages sharing one font, as office
// programs make them: a Flate-compressed content stream of a dozen lines per
// page. A flat tree lists every page in the root's /Kids; a balanced one
// nests nodes of at most ten kids.
void writeGeneratedPdf(const QString& path, int pages, PageTree tree);

} // namespace bench
