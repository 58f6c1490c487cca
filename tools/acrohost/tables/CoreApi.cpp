/*
 * Serves the plug-in's basic calls: atoms, callbacks, error texts, exception frames and freeing
 * memory. State lives in the shared host state, where handledRaises is a stack of the error codes
 * whose handlers are running. ASRunInExceptionFrame pushes a code around its handler, and
 * ASGetExceptionErrorCode reads the top one.
 */
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/tables/Api.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace acrohost::api {
namespace {

// Makes a raise's code the current one while its handler runs.
class HandledRaise
{
public:
    explicit HandledRaise(ASErrorCode code)
        : m_raises(hostState().handledRaises)
    {
        m_raises.push_back(code);
    }
    // Runs on unwinding too, so a handler that raises again still takes its code off the stack.
    ~HandledRaise() { m_raises.pop_back(); }

    HandledRaise(const HandledRaise&) = delete;
    HandledRaise& operator=(const HandledRaise&) = delete;

private:
    std::vector<ASErrorCode>& m_raises;
};

} // namespace

ASAtom ASAtomFromString(const char* text)
{
    if (!text)
        throw Failure("An atom needs a text.");
    return hostState().atoms.fromString(text);
}

const char* ASAtomGetString(ASAtom atom)
{
    return hostState().atoms.text(atom);
}

ASCallback ASCallbackCreate(ASExtension extension, void* proc)
{
    HostState& state = hostState();
    state.extensions.get(extension);
    if (!proc)
        throw Failure("A callback needs a procedure.");
    return state.callbacks.add(std::make_unique<HostCallback>(HostCallback{extension, proc}));
}

void ASCallbackDestroy(ASCallback callback)
{
    hostState().callbacks.take(callback);
}

char* ASGetErrorString(ASErrorCode code, char* buffer, ASTArraySize bufferSize)
{
    if (!buffer || bufferSize <= 0)
        return buffer;
    const std::string text = hostState().errors.text(code);
    // One byte is kept for the terminator: a buffer of 8 gets at most 7 bytes of a longer text.
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(bufferSize) - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return buffer;
}

ASErrorCode ASGetExceptionErrorCode()
{
    const std::vector<ASErrorCode>& raises = hostState().handledRaises;
    // With nested frames the innermost handler's code is on top; outside any handler the answer is
    // 0.
    return raises.empty() ? 0 : raises.back();
}

void ASRunInExceptionFrame(ASFrameBodyProc body, void* bodyData, ASFrameHandlerProc handler, void* handlerData)
{
    if (!body)
        throw Failure("An exception frame needs a body.");
    try {
        body(bodyData);
    } catch (const ASException& raise) {
        // Must stand before the handler call, which may ask for the code. Without a handler the
        // raise is simply swallowed.
        const HandledRaise handled(raise.code());
        if (handler)
            handler(handlerData);
    }
}

void ASfree(void* memory)
{
    // The memory must come from the malloc family; null is allowed.
    std::free(memory);
}

} // namespace acrohost::api
