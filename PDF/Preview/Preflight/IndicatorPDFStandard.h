#pragma once

#include "PDF/Preview/Preflight/Indicator.h"

#include <map>
#include <string>

namespace pdf::preflight {

// Source files that declare a strict standard such as PDF/X or PDF/A, which the
// output does not keep.
class IndicatorPDFStandard : public Indicator
{
    Q_OBJECT

public:
    IndicatorPDFStandard();

    bool update() override;
    QString okText() const override;

    // The warning's details for the standards by file name, in the interface's language.
    static QString warningDetails(const std::map<std::string, std::string>& standards);
};

} // namespace pdf::preflight
