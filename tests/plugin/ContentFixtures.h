#pragma once

#include "plugin/sdk/PDETypes.h"

#include <QByteArray>

#include <string>
#include <vector>

namespace acrohost::test {

// One page with the given entries; objects are numbered from 4 on.
QByteArray onePage(const std::string& pageEntries, const std::vector<std::string>& objects = {});

// A 200 x 200 page that draws, each in a q ... Q block: a filled and a
// stroked path, an image XObject (object 5), text inside marked content and
// a clip, a form (6) that draws a form (7) that draws the image, an inline
// image, and a clipped shading.
QByteArray everyKindOfDrawing();

// The element tree of a content as text, as everyKindOfDrawing's reads.
// Form contents are read and released again.
std::string describeContent(PDEContent content);
extern const char* const everyKindOfDrawingTree;

} // namespace acrohost::test
