#pragma once

#include "PDF/Imposition/IGenerator.h"
#include "PDF/Imposition/Marks/SpotColors.h"
#include "PDF/Imposition/SheetBuilder.h"
#include "PDF/Imposition/TextFormatter/ITextFormatter.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace app::model {
class DocumentModel;
}

namespace pdf {

// The sheet the marks add their processors for, and what the job lends them.
struct MarkSheet
{
    imposition::SheetBuilder& builder;
    const imposition::IGeneratorPtr& generator;
    // Even for a front, odd for a back.
    std::uint64_t number;
    const imposition::SpotColors& spotColors;
    // A formatter of the caller's own for a mark text, with the job's variables.
    std::function<imposition::ITextFormatterPtr(const QString& text)> textFormatter;
    // Logs the warning unless the job has logged it already.
    std::function<void(const QString& warning)> warn;
};

// Adds the processors of one item of the marks list for a sheet.
using MarkStep = std::function<void(const MarkSheet& sheet)>;

// The steps of the enabled items of the model's marks list, in list order, with the
// items' values as they are now: sheets generated later on other threads never read
// the items while the interface edits them. Colours and mark files are checked when a
// sheet is generated, so that a bad value fails that sheet only.
std::vector<MarkStep> readMarkSteps(const app::model::DocumentModel& model);

} // namespace pdf
