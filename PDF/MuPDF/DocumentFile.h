#pragma once

#include "PDF/MuPDF/Handle.h"
#include "PDF/MuPDF/SeekableReadStream.h"

#include <memory>
#include <string>

namespace mupdf {

// Load failure numbers, as callers know them: 1 file, 2 format, 3 password,
// 4 security handler.
enum class LoadError { File = 1, Format = 2, Password = 3, Security = 4 };

// Opens a PDF from source; name is what a failure names. Throws the program's
// exception "Loading file '<name>' failed, pdf_open_document_with_stream()
// returned error #<n> — <meaning>" for damaged input ("the file is not a PDF
// or is damaged") and for a file that needs a password ("the file needs a
// password"); for a page tree that cannot be found or that loops, the message
// goes on ": its page tree is damaged." or ": its page tree loops.", and for a
// page count that is negative or more than the tree holds, ": its page tree
// counts <n> pages but holds <m>.".
DocumentHandle openDocument(std::unique_ptr<SeekableReadStream> source, const std::string& name);

// The message of that exception for the failure, without what goes on after it.
std::string loadFailure(const std::string& name, LoadError error);

// A new document with no pages.
DocumentHandle createDocument();

// Writes the whole document to path. The old file, if any, is replaced only
// once everything is written; "Can't open file <path>" when the folder cannot
// take the file, "Failed to save file '<path>': <reason>" when writing fails,
// with the system's reason (such as "No space left on device"). A save whose
// work is given up meanwhile (toolbox::qt::ui::ThreadWork) throws
// toolbox::qt::ui::OperationCanceled and leaves the old file as it was.
void saveDocument(pdf_document* document, const std::string& path);

} // namespace mupdf
