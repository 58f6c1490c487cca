/*
 * Dispatches one preprocessor item to the routine for its dynamic type. The casts are tried in
 * turn and the first match returns, so exactly one routine runs per call. A kind that derives from
 * another listed kind would have to be tested before it. The entries pass through by reference,
 * and whatever the routine throws reaches the caller unchanged.
 */
#include "PDF/Jobs/Preprocessors/ApplyPreprocessor.h"

#include "PDF/Jobs/Preprocessors/Kinds.h"
#include "app/model/preprocessors/PreprocessorKinds.h"

#include <stdexcept>

namespace pdf::preprocessor {

void applyPreprocessor(std::vector<PageEntry>& entries, const std::shared_ptr<app::model::PreprocessorParameters>& item)
{
    using namespace app::model;
    // The pointer stays non-const because some routines write report values back into the item.
    PreprocessorParameters* const kind = item.get();
    if (const auto* duplicator = dynamic_cast<const DuplicatorParameters*>(kind))
        return duplicatePages(entries, *duplicator);
    if (const auto* rotator = dynamic_cast<const RotatorParameters*>(kind))
        return rotatePages(entries, *rotator);
    if (const auto* nplus1 = dynamic_cast<const Nplus1Parameters*>(kind))
        return interleavePage(entries, *nplus1);
    if (const auto* splitter = dynamic_cast<const SplitterParameters*>(kind))
        return splitPages(entries, *splitter);
    // The script routine gets the text and label only, so it does not depend on the parameter
    // class.
    if (const auto* script = dynamic_cast<const ScriptParameters*>(kind))
        return runScript(entries, script->script(), script->label());
    if (auto* scale = dynamic_cast<PageScaleParameters*>(kind))
        return scalePages(entries, *scale);
    if (const auto* boxOverride = dynamic_cast<const OverrideBoxParameters*>(kind))
        return overrideBox(entries, *boxOverride);
    if (const auto* bleeds = dynamic_cast<const SetupBleedsParameters*>(kind))
        return setupBleeds(entries, *bleeds);
    if (auto* crop = dynamic_cast<CenterAndCropParameters*>(kind))
        return centerAndCrop(entries, *crop);
    if (auto* information = dynamic_cast<InformationParameters*>(kind))
        return reportInformation(entries, *information);
    if (const auto* slicing = dynamic_cast<const SlicingParameters*>(kind))
        return slicePages(entries, *slicing);
    if (auto* shuffle = dynamic_cast<ShuffleParameters*>(kind))
        return shufflePages(entries, *shuffle);
    // A null item ends here too, since a dynamic_cast of a null pointer gives null for each kind.
    throw std::runtime_error("Unknow PDF Preprocessor passed.");
}

} // namespace pdf::preprocessor
