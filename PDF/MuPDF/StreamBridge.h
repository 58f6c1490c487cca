#pragma once

#include "PDF/MuPDF/Handle.h"
#include "PDF/MuPDF/SeekableReadStream.h"

#include <memory>

namespace mupdf {

// A MuPDF input stream over source; MuPDF owns the source from now on and
// deletes it when the last reference to the stream goes (a document keeps
// reading lazily, so that is when the document goes).
StreamHandle openReadStream(std::unique_ptr<SeekableReadStream> source);

// A MuPDF output stream writing into target, which must outlive it. A failed
// block write makes MuPDF's writer fail, and so does a block to be written
// once the thread's work is given up (toolbox::qt::ui::ThreadWork): a save to
// a slow disk hears a cancel between two blocks.
class OutputBridge
{
public:
    explicit OutputBridge(WriteStream& target);
    ~OutputBridge();

    fz_output* get() const { return m_output.get(); }
    // Flushes MuPDF's buffer into the target.
    void close();

private:
    struct State;
    std::unique_ptr<State> m_state;
    OutputHandle m_output;
};

} // namespace mupdf
