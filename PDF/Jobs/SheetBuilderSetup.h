#pragma once

#include "PDF/Imposition/IGenerator.h"
#include "PDF/Imposition/SheetBuilder.h"
#include "PDF/Imposition/SheetImpositionParameters.h"
#include "PDF/Types/Geometry.h"

#include <memory>
#include <string>

namespace app::model {
class DocumentModel;
}

namespace pdf {

// Everything the sheet builder of a job is made from, in points.
struct SheetBuilderSetup
{
    // After a minimal content alignment.
    SizeTemplate<double> sheetSize;
    // Left x0, bottom y0, right x1, top y1, after the content alignment.
    RectTemplate<double> margins;
    std::string gapsH;
    std::string gapsV;
    SizeTemplate<double> pageSize;
    bool duplex = false;
    // (0, 0) without duplex.
    PointTemplate<double> backOffset;
    bool flipBackside = false;
    imposition::GridStepAndRepeat grid;

    std::shared_ptr<imposition::SheetBuilder> makeBuilder() const;
};

// The setup the model gives, the content (the generator's cell block repeated over
// the step-and-repeat grid) placed on the sheet by the model's content alignment.
SheetBuilderSetup sheetBuilderSetup(const app::model::DocumentModel& model, const imposition::IGenerator& generator);

} // namespace pdf
