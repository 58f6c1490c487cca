#pragma once

#include "tools/acrohost/content/PdeObjects.h"

namespace acrohost {

// A new content standing for what contents (a stream, an array of streams,
// or the null object for nothing) draws with resources; path: the forms whose
// content it is. Its elements are read when first asked for, so a content
// written back unchanged is never read.
PDEObject contentFromCos(CosObj contents, CosObj resources, const FormPath& path);

// The content's elements, read first when they are not yet: images (XObjects
// and inline), forms (their content made when asked for), clips, marked
// content as containers, q ... Q as groups, and each path, text object and
// shading as an element of its own kind. Damaged operators are skipped as
// the engine skips them. Groups and containers nest no deeper than
// NestingDepth::kLimit; deeper ones add their elements to the innermost one.
std::vector<PDEObject>& elementsOf(PdeContent& content);

// A new content of what the form draws. A form met again on its own path
// (one that draws itself, directly or through other forms) draws nothing, so
// a walk through nested forms always ends. Failure when the forms nest deeper
// than NestingDepth::kLimit.
PDEObject formContent(const PdeForm& form);

} // namespace acrohost
