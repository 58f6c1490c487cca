#pragma once

#include <QString>

namespace program_test {

// What qpdf reads of a PDF the program wrote.
struct ImposedPdf
{
    // qpdf --check finds no fault.
    bool valid = false;
    int pages = 0;
    int pagesWithTrimBox = 0;
};

ImposedPdf readImposedPdf(const QString& path);

} // namespace program_test
