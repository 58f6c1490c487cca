#pragma once

#include <QByteArray>

#include <string>
#include <vector>

namespace mupdf::test {

// A PDF file with an exact cross-reference table: object n is objects[n - 1],
// given as the text between "n 0 obj" and "endobj"; object 1 is the catalog.
QByteArray buildPdf(const std::vector<std::string>& objects, const std::string& trailerExtra = "");

// A stream object body: the dictionary entries (without << >>), /Length added.
std::string streamObject(const std::string& entries, const QByteArray& data);

// The same, Flate-compressed.
std::string flateStreamObject(const std::string& entries, const QByteArray& data);

// Catalog, page tree and one page per entry of pageEntries (each the extra
// dictionary entries of that page), as objects 1, 2 and 3 onwards.
std::vector<std::string> pageTree(const std::vector<std::string>& pageEntries, const std::string& treeEntries = "");

// Pages of 100 x 150 whose content, comments of random digits, hardly
// compresses: about 8 KB of file a page, and as much once imposed.
QByteArray weightyPdf(int pages);

// Writes bytes to a new file in the temporary folder and returns its path.
std::string writeTempFile(const char* name, const QByteArray& bytes);

} // namespace mupdf::test
