#pragma once

#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Preview/Preflight/Dashboard.h"
#include "PDF/Preview/Preflight/Indicator.h"

#include "tests/PDF/Jobs/JobFixture.h"

#include <QString>

#include <string>
#include <vector>

namespace pdf::test {

// A job on MuPDF with the preflight dashboard of the service registry. Runs in
// the command-line mode unless the test sets `runMode` before `SetUp`.
class PreflightJob : public JobOnMuPDF
{
protected:
    void SetUp() override;

    preflight::Dashboard& dashboard() const;
    // The dashboard's check at that place of its list.
    preflight::Indicator& check(int place) const;

    // Opens as the source a PDF whose pages have these extra dictionary entries.
    void openPages(const std::vector<std::string>& pageEntries);

    ServiceHooks::eRunMode runMode = ServiceHooks::eRunMode::CommandLine;

private:
    int m_opened = 0;
};

// Extra entries of a 100 x 150 page, with an annotation or without.
std::string plainPage();
std::string annotatedPage();

// A PDF of one plain page written to the temporary folder under `name`; a
// non-empty `pdfxVersion` declares the PDF/X standard in its information dictionary.
QString writePdf(const char* name, const std::string& pdfxVersion = std::string());

} // namespace pdf::test
