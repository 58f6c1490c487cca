#pragma once

#include "tools/acrohost/PdeObjects.h"

namespace acrohost {

// A new content holding, as new elements, what contents (a stream, an array
// of streams, or the null object for nothing) draws with resources: images
// (XObjects and inline), forms (their content read when asked for), clips,
// marked content as containers, q ... Q as groups, and each path, text
// object and shading as an element of its own kind. path: the forms whose
// content this is. Damaged operators are skipped as the engine skips them.
// Groups and containers nest no deeper than NestingDepth::kLimit; deeper
// ones add their elements to the innermost group or container.
PDEObject readContent(CosObj contents, CosObj resources, const FormPath& path);

// The content the form draws. A form met again on its own path (one that
// draws itself, directly or through other forms) draws nothing, so a walk
// through nested forms always ends. Failure when the forms nest deeper than
// NestingDepth::kLimit.
PDEObject readFormContent(const PdeForm& form);

} // namespace acrohost
