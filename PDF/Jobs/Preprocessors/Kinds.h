#pragma once

#include "PDF/Objects/PageEntry.h"
#include "toolbox/units/multi_unit.h"

#include <QString>

#include <vector>

namespace app::model {
class CenterAndCropParameters;
class DuplicatorParameters;
class InformationParameters;
class Nplus1Parameters;
class OverrideBoxParameters;
class PageScaleParameters;
class RotatorParameters;
class SetupBleedsParameters;
class ShuffleParameters;
class SlicingParameters;
class SplitterParameters;
} // namespace app::model

// One routine per preprocessor kind. Each reads its item's settings, throws
// preprocessor_exception without touching the entries when it cannot apply, and
// writes only the item's report values back.
namespace pdf::preprocessor {

void duplicatePages(std::vector<PageEntry>& entries, const app::model::DuplicatorParameters& item);
void rotatePages(std::vector<PageEntry>& entries, const app::model::RotatorParameters& item);
void interleavePage(std::vector<PageEntry>& entries, const app::model::Nplus1Parameters& item);
void splitPages(std::vector<PageEntry>& entries, const app::model::SplitterParameters& item);

void scalePages(std::vector<PageEntry>& entries, app::model::PageScaleParameters& item);
void centerAndCrop(std::vector<PageEntry>& entries, app::model::CenterAndCropParameters& item);
void overrideBox(std::vector<PageEntry>& entries, const app::model::OverrideBoxParameters& item);
void setupBleeds(std::vector<PageEntry>& entries, const app::model::SetupBleedsParameters& item);
void reportInformation(const std::vector<PageEntry>& entries, app::model::InformationParameters& item);

void slicePages(std::vector<PageEntry>& entries, const app::model::SlicingParameters& item);
// Reports the page count to the item before anything can fail.
void shufflePages(std::vector<PageEntry>& entries, app::model::ShuffleParameters& item);

// Evaluates the user's script over the entries; see Script.
void runScript(std::vector<PageEntry>& entries, const QString& script, const QString& label);

// A length setting of an item in points, the unit of every box.
inline double points(const toolbox::paper::universal_t& length)
{
    return static_cast<double>(length.get(toolbox::paper::units::pt));
}

} // namespace pdf::preprocessor
