#include "barcodes/GeneratorsTable.h"

#include "barcodes/Generators/AustralianPostGenerator.h"
#include "barcodes/Generators/AztecCodeGenerator.h"
#include "barcodes/Generators/BC412Generator.h"
#include "barcodes/Generators/CodabarGenerator.h"
#include "barcodes/Generators/Code128Generator.h"
#include "barcodes/Generators/Code39Generator.h"
#include "barcodes/Generators/Code93Generator.h"
#include "barcodes/Generators/DataMatrixGenerator.h"
#include "barcodes/Generators/ITF14Generator.h"
#include "barcodes/Generators/Interleaved2Of5Generator.h"
#include "barcodes/Generators/PDF417Generator.h"
#include "barcodes/Generators/PharmacodeGenerator.h"
#include "barcodes/Generators/QREPCGenerator.h"
#include "barcodes/Generators/QRGenerator.h"
#include "barcodes/Generators/QRVCardGenerator.h"
#include "barcodes/Generators/QRWiFiGenerator.h"
#include "barcodes/Generators/RM4SCCKlantIndexGenerator.h"
#include "barcodes/Generators/RM4SCCRoyalMailGenerator.h"
#include "barcodes/Generators/USPSOneCodeGenerator.h"
#include "barcodes/Generators/USPSPlanetGenerator.h"
#include "barcodes/Generators/USPSPostnetGenerator.h"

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
        kind<QRGenerator>(),
        kind<DataMatrixGenerator>(),
        kind<Code93Generator>(),
        kind<Code128Generator>(),
        kind<ITF14Generator>(),
        kind<CodabarGenerator>(),
        kind<Interleaved2Of5Generator>(),
        kind<AztecCodeGenerator>(),
        kind<QRVCardGenerator>(),
        kind<QRWiFiGenerator>(),
        kind<QREPCGenerator>(),
        kind<PDF417Generator>(),
        kind<PharmacodeGenerator>(),
        kind<USPSPostnetGenerator>(),
        kind<USPSPlanetGenerator>(),
        kind<USPSOneCodeGenerator>(),
        kind<RM4SCCRoyalMailGenerator>(),
        kind<RM4SCCKlantIndexGenerator>(),
        kind<AustralianPostGenerator>(),
        kind<BC412Generator>(),
    };
}

} // namespace BarcodesLib
