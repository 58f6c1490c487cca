/*
 * Reads the marks list into steps and later runs those steps for a sheet. readMarkSteps() drops
 * disabled items and items that yield no step, and wraps the others in the rule for fronts and
 * backs. For each sheet, addMarkProcessors() lends the steps kept in the settings the builder, the
 * generator, the spot colours and two callbacks into the manager, and the steps add their
 * processors in list order.
 */
#include "PDF/Jobs/MarkProcessors.h"

#include "PDF/Jobs/ImpositionManager.h"
#include "PDF/Jobs/MarkSteps.h"
#include "PDF/Jobs/ModelReaders.h"
#include "PDF/Jobs/RequiredService.h"
#include "PDF/Objects/ColorManager.h"
#include "PDF/Objects/Services.h"
#include "app/model/DocumentModel.h"
#include "app/model/marks/MarkParameters.h"
#include "app/model/marks/marksOfType.h"
#include "toolbox/logger/log.h"

namespace pdf {

namespace {

using app::model::MarkParameters;

// Without duplex every side is printed alike, whatever the item says.
bool printsOnSide(MarkParameters::ePrintMarkOn printOn, bool duplex, std::uint64_t sheetNumber)
{
    if (!duplex)
        return true;
    const bool back = sheetNumber % 2 == 1;
    // With duplex, a FrontsOnly item is left out on sheet 3 and a BacksOnly item on sheet 2.
    switch (printOn) {
    case MarkParameters::FrontsOnly:
        return !back;
    case MarkParameters::BacksOnly:
        return back;
    case MarkParameters::BothSides:
        break;
    }
    return true;
}

MarkStep kindStep(const MarkParameters& item, const marks::JobValues& job)
{
    // The rows are asked in this order and the first step that is not empty is used.
    for (const auto rows : {marks::lineMarkStep, marks::artworkMarkStep, marks::textMarkStep}) {
        if (MarkStep step = rows(item, job))
            return step;
    }
    return {};
}

imposition::SpotColors spotColorNames()
{
    return required(Services::colorManager())->colorNames(true);
}

} // namespace

std::vector<MarkStep> readMarkSteps(const app::model::DocumentModel& model)
{
    const marks::JobValues job{model.enableDuplexPrinter(), backsideOffset(model), model.rotate90()};
    std::vector<MarkStep> steps;
    const auto items = app::model::marksOfType<MarkParameters>(model.marksList().get());
    for (const std::shared_ptr<MarkParameters>& item : items) {
        if (!item->enabled.get())
            continue;
        MarkStep step = kindStep(*item, job);
        if (!step)
            continue;
        // The side rule is applied when the step runs, because the sheet number is not known yet.
        steps.push_back(
            [printOn = item->printOn.get(), duplex = job.duplex, step = std::move(step)](const MarkSheet& sheet) {
                if (printsOnSide(printOn, duplex, sheet.number))
                    step(sheet);
            });
    }
    return steps;
}

void ImpositionManager::addMarkProcessors(imposition::SheetBuilder& builder, const imposition::IGeneratorPtr& generator,
                                          std::uint64_t sheetNumber) const
{
    const imposition::SpotColors spotColors = spotColorNames();
    // Holds references to the arguments and to the local spotColors, so a step must not keep the
    // sheet after it returns.
    const MarkSheet sheet{builder,
                          generator,
                          sheetNumber,
                          spotColors,
                          [this](const QString& text) { return textFormatter(text); },
                          [this](const QString& warning) { warnOnce(warning); }};
    for (const MarkStep& mark : m_settings.marks)
        mark(sheet);
}

void ImpositionManager::warnOnce(const QString& warning) const
{
    // insert() reports false for a text already in the set. invalidate() clears the set, after
    // which the same warning is logged again.
    if (m_warnings.insert(warning).second)
        toolbox::logger::warn() << warning;
}

} // namespace pdf
