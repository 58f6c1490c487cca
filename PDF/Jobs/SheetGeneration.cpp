/*
 * Makes the sheet that stands at a given place of a job's output. The place is first turned into a
 * sheet number by the sheets order setting, and that number decides whether the sheet is a duplex
 * back. The builder is then emptied, given the processors this sheet and purpose need, and run
 * over the layout the generator returns for the number.
 */
#include "PDF/Jobs/ImpositionManager.h"

#include "PDF/Imposition/Marks/SheetProcessor_AddTrimBoxAroundPages.h"
#include "PDF/Imposition/Marks/SheetProcessor_FilterCropMarks.h"
#include "PDF/Imposition/Marks/SheetProcessor_RotateContent.h"
#include "PDF/Imposition/PageProcessor_AddPage.h"
#include "PDF/Imposition/ReorderPageNumberForPlace.h"
#include "PDF/Jobs/AddPageProcessorDelegate.h"
#include "PDF/Objects/Info.h"

namespace pdf {

namespace {

using app::model::DocumentModel;
using imposition::SheetProcessor_RotateContent;

// On a duplex back the quarter turns swap, so that the back stays behind its front.
eRotation contentAngle(DocumentModel::eContentRotation rotation, bool back)
{
    // A front at 90 gets a back at 270. A half turn is its own opposite, so 180 is the same on
    // both sides.
    switch (rotation) {
    case DocumentModel::ContentRotation90:
        return back ? eRotation::Rotation270 : eRotation::Rotation90;
    case DocumentModel::ContentRotation180:
        return eRotation::Rotation180;
    case DocumentModel::ContentRotation270:
        return back ? eRotation::Rotation90 : eRotation::Rotation270;
    case DocumentModel::ContentRotation0:
        break;
    }
    return eRotation::Rotation0;
}

// A minimal sheet has no room to spare: it pivots at its near edge.
SheetProcessor_RotateContent::ePivot rotationPivot(DocumentModel::eContentAlignment alignment)
{
    switch (alignment) {
    case DocumentModel::Center:
        return SheetProcessor_RotateContent::ePivot::Center;
    case DocumentModel::Far:
        return SheetProcessor_RotateContent::ePivot::Far;
    case DocumentModel::Near:
    case DocumentModel::Minimal:
        break;
    }
    return SheetProcessor_RotateContent::ePivot::Near;
}

} // namespace

imposition::SheetPtr ImpositionManager::generateSheet(int place, eImpositionType purpose) const
{
    const imposition::IGeneratorPtr generator = this->generator();
    const std::shared_ptr<imposition::SheetBuilder> builder = sheetBuilder();
    const SheetSettings& settings = m_settings;

    const std::uint64_t count = generator->GetSheetCount();
    const std::uint64_t number =
        imposition::ReorderPageNumberForPlace(settings.sheetsOrder, static_cast<std::uint64_t>(place), count);
    // Decided by the reordered number, not by the place: even numbers are fronts and odd ones
    // backs, so 2 and 3 share a leaf wherever the order puts them.
    const bool back = settings.duplex && number % 2 == 1;

    auto sheet = std::make_shared<imposition::Sheet>();
    sheet->size = m_sheetSize;
    sheet->flipped = back && settings.flipBackside;

    // The processors depend on the sheet's side and number and on the purpose, so those of an
    // earlier call have to go before new ones are added.
    builder->RemoveProcessors();
    builder->AddProcessor(std::make_unique<imposition::PageProcessor_AddPage>(
        Info().pageCount(), std::make_shared<AddPageProcessorDelegate>(),
        generator->supportsRotate90() && settings.rotate90));
    if (settings.contentRotation != DocumentModel::ContentRotation0)
        builder->AddProcessor(std::make_unique<SheetProcessor_RotateContent>(
            contentAngle(settings.contentRotation, back), rotationPivot(settings.alignmentH),
            rotationPivot(settings.alignmentV)));

    const imposition::LayoutSheetDescriptor layout = generator->GetSheetContent(number);
    // A preflight goes without marks, but the trim boxes below are added for it too when they are
    // switched on.
    if (purpose != eImpositionType::ImpositionPreflight && !settings.marks.empty())
        addMarkProcessors(*builder, generator, number);
    if (settings.trimBoxAroundPages)
        builder->AddProcessor(std::make_unique<imposition::SheetProcessor_AddTrimBoxAroundPages>(
            purpose == eImpositionType::ImpositionPreview));
    builder->AddProcessor(std::make_unique<imposition::SheetProcessor_FilterCropMarks>());

    builder->GenerateSheet(*sheet, generator, layout, number, count);
    return sheet;
}

} // namespace pdf
