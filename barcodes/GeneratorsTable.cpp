#include "barcodes/GeneratorsTable.h"

#include "barcodes/Generators/Code39Generator.h"
#include "barcodes/Generators/DataMatrixGenerator.h"
#include "barcodes/Generators/QRGenerator.h"
#include "barcodes/gs1/DataBarExpandedGenerators.h"
#include "barcodes/gs1/DataBarFixedLengthGenerators.h"
#include "barcodes/gs1/GS1_128Generator.h"
#include "barcodes/gs1/GS1_DataMatrixGenerator.h"

#include <memory>

namespace BarcodesLib {

namespace {

// The creator of a kind: a new default-constructed object on each call.
template <class Kind>
std::shared_ptr<IGenerator> make()
{
    return std::make_shared<Kind>();
}

template <class Kind>
Generator kind()
{
    return Generator(Kind::uniqueId(), Kind::uniqueName(), make<Kind>);
}

} // namespace

// One row per kind; a kind joins the factory by its row here.
std::vector<Generator> registeredGenerators()
{
    return {
        kind<Code39Generator>(),
        kind<GS1_128Generator>(),
        kind<GS1_DataMatrixGenerator>(),
        kind<QRGenerator>(),
        kind<DataMatrixGenerator>(),
        kind<DataBarOmniGenerator>(),
        kind<DataBarOmniStackedGenerator>(),
        kind<DataBarTruncatedGenerator>(),
        kind<DataBarStackedGenerator>(),
        kind<DataBarLimitedGenerator>(),
        kind<DataBarExpandedGenerator>(),
        kind<DataBarExpandedStackedGenerator>(),
    };
}

} // namespace BarcodesLib
