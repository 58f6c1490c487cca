#pragma once

typedef struct fz_context fz_context;

namespace mupdf {

// Makes the process-wide base context (with its lock callbacks) if it does not
// exist yet. It is never dropped: pool threads may still hold clones at exit.
void initializeContext();

// The calling thread's own clone of the base context, made on first use and
// dropped when the thread ends.
fz_context* context();

// Releases what MuPDF keeps in its shared cache (fonts, images, parsed objects).
void emptyStore();

} // namespace mupdf
