#pragma once

#include <mutex>
#include <set>
#include <string>

namespace mupdf {

// What MuPDF reports about one document (a repaired file, a broken object
// skipped), logged as a warning once per message: a print shop must be able
// to see that a file was repaired.
class DocumentMessages
{
public:
    // The name the log gives the document, such as its path.
    explicit DocumentMessages(std::string documentName);

    void report(const std::string& message);

private:
    std::string m_documentName;
    std::mutex m_mutex;
    std::set<std::string> m_reported;
};

// Sends MuPDF's messages on the calling thread to the document while it
// lives; scopes nest, the innermost wins.
class MessageScope
{
public:
    explicit MessageScope(DocumentMessages& messages);
    ~MessageScope();

    MessageScope(const MessageScope&) = delete;
    MessageScope& operator=(const MessageScope&) = delete;

private:
    DocumentMessages* m_outer;
};

// A warning or error message of MuPDF on the calling thread: to the document
// of the innermost scope, else straight to the log.
void reportEngineMessage(const char* message);

} // namespace mupdf
