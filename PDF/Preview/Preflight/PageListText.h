#pragma once

#include "PDF/Objects/ScanStats.h"

#include <QString>

#include <vector>

namespace pdf::preflight {

// "prefix 3, 4 (2), 7\nsuffix": each page as its position counted from 1, with its
// own index in parentheses where the two differ; after five pages " and more"
// stands for the rest. An empty suffix leaves the text ending in the line break.
QString pageListText(const QString& prefix, const std::vector<ScanStats::Entry>& pages, const QString& suffix);

} // namespace pdf::preflight
