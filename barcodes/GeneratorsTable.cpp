#include "barcodes/GeneratorsTable.h"

#include "barcodes/Generators/Code39Generator.h"
#include "barcodes/Generators/DataMatrixGenerator.h"
#include "barcodes/Generators/EAN13Generator.h"
#include "barcodes/Generators/EAN8Generator.h"
#include "barcodes/Generators/ISBN13Generator.h"
#include "barcodes/Generators/QRGenerator.h"
#include "barcodes/Generators/UPCAGenerator.h"
#include "barcodes/Generators/UPCANDCGenerator.h"
#include "barcodes/Generators/UPCEGenerator.h"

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
        kind<EAN8Generator>(),
        kind<EAN13Generator>(),
        kind<ISBN13Generator>(),
        kind<UPCAGenerator>(),
        kind<UPCANDCGenerator>(),
        kind<UPCEGenerator>(),
        kind<Code39Generator>(),
        kind<QRGenerator>(),
        kind<DataMatrixGenerator>(),
    };
}

} // namespace BarcodesLib
