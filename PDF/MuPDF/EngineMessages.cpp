/*
 * Routes each MuPDF message to the document of the innermost scope on the calling thread, by way
 * of a thread-local pointer that scopes set and put back.
 */
#include "PDF/MuPDF/EngineMessages.h"

#include "toolbox/logger/log.h"

namespace mupdf {
namespace {

thread_local DocumentMessages* currentMessages = nullptr;

} // namespace

DocumentMessages::DocumentMessages(std::string documentName)
    : m_documentName(std::move(documentName))
{
}

void DocumentMessages::report(const std::string& message)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // insert answers false for a text already held, so a repeat ends here; the lock is
        // released before the log is written.
        if (!m_reported.insert(message).second)
            return;
    }
    toolbox::logger::warn() << "MuPDF on " << m_documentName << ": " << message;
}

MessageScope::MessageScope(DocumentMessages& messages)
    : m_outer(currentMessages)
{
    currentMessages = &messages;
}

MessageScope::~MessageScope()
{
    currentMessages = m_outer;
}

void reportEngineMessage(const char* message)
{
    if (currentMessages)
        currentMessages->report(message);
    else
        toolbox::logger::warn() << "MuPDF: " << message;
}

} // namespace mupdf
