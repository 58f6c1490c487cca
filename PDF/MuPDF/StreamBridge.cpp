#include "PDF/MuPDF/StreamBridge.h"

#include "PDF/MuPDF/Guarded.h"
#include "toolbox/qt/ui/ThreadWork.h"

#include <mupdf/fitz.h>

#include <algorithm>
#include <cstdio>

namespace mupdf {
namespace {

struct ReadState
{
    std::unique_ptr<SeekableReadStream> source;
    // Where buffer[0] was read from.
    int64_t bufferOffset = 0;
    unsigned char buffer[16384];
};

int readNext(fz_context*, fz_stream* stm, size_t)
{
    auto* state = static_cast<ReadState*>(stm->state);
    const qint64 n =
        state->source->readBlockAtOffset(reinterpret_cast<char*>(state->buffer), sizeof state->buffer, stm->pos);
    state->bufferOffset = stm->pos;
    stm->rp = state->buffer;
    stm->wp = state->buffer + n;
    stm->pos += n;
    if (n == 0)
        return EOF;
    return *stm->rp++;
}

// fz_seek has already turned SEEK_CUR into SEEK_SET. MuPDF seeks to every
// object it reads, mostly to one near the last: a target inside the block
// read last is served from it.
void seekTo(fz_context*, fz_stream* stm, int64_t offset, int whence)
{
    auto* state = static_cast<ReadState*>(stm->state);
    // stm->pos is the offset just after the bytes read into the buffer.
    const int64_t bufferEnd = stm->pos;
    if (whence == SEEK_SET && offset >= state->bufferOffset && offset < bufferEnd) {
        stm->rp = state->buffer + (offset - state->bufferOffset);
        return;
    }
    const qint64 size = state->source->getSize();
    const qint64 target = whence == SEEK_END ? size + offset : offset;
    stm->pos = std::clamp<qint64>(target, 0, size);
    stm->rp = state->buffer;
    stm->wp = state->buffer;
    state->bufferOffset = stm->pos;
}

void dropReadState(fz_context*, void* state)
{
    delete static_cast<ReadState*>(state);
}

} // namespace

StreamHandle openReadStream(std::unique_ptr<SeekableReadStream> source)
{
    auto* state = new ReadState{std::move(source), 0, {}};
    // fz_new_stream drops the state itself when it fails.
    fz_stream* stream = guarded([&](fz_context* ctx) { return fz_new_stream(ctx, state, readNext, dropReadState); });
    stream->seek = seekTo;
    return StreamHandle(stream);
}

struct OutputBridge::State
{
    WriteStream& target;
    int64_t written = 0;

    static void write(fz_context* ctx, void* opaque, const void* data, size_t n)
    {
        auto* state = static_cast<State*>(opaque);
        if (toolbox::qt::ui::ThreadWork::givenUp())
            fz_throw(ctx, FZ_ERROR_GENERIC, "cancelled");
        if (!state->target.writeBlock(static_cast<const char*>(data), static_cast<qint64>(n)))
            fz_throw(ctx, FZ_ERROR_GENERIC, "cannot write output");
        state->written += static_cast<int64_t>(n);
    }

    static int64_t tell(fz_context*, void* opaque) { return static_cast<State*>(opaque)->written; }
};

OutputBridge::OutputBridge(WriteStream& target)
    : m_state(new State{target})
{
    State* state = m_state.get();
    fz_output* output =
        guarded([&](fz_context* ctx) { return fz_new_output(ctx, 65536, state, State::write, nullptr, nullptr); });
    output->tell = State::tell;
    m_output.reset(output);
}

OutputBridge::~OutputBridge() = default;

void OutputBridge::close()
{
    fz_output* output = m_output.get();
    guarded([&](fz_context* ctx) { fz_close_output(ctx, output); });
}

} // namespace mupdf
