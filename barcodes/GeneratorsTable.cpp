/*
 * Builds the list of barcode kinds from their classes. Each row reads the id and name from the
 * class's static functions and pairs them with a function that makes an object of that class.
 * Building the list therefore constructs no generator; that happens when a stored creator is
 * called. The factory takes this list in its constructor and sorts its own copy.
 */
#include "barcodes/GeneratorsTable.h"

#include "barcodes/Generators/AustralianPostGenerator.h"
#include "barcodes/Generators/AztecCodeGenerator.h"
#include "barcodes/Generators/BC412Generator.h"
#include "barcodes/Generators/CodabarGenerator.h"
#include "barcodes/Generators/Code128Generator.h"
#include "barcodes/Generators/Code39Generator.h"
#include "barcodes/Generators/Code93Generator.h"
#include "barcodes/Generators/DataMatrixGenerator.h"
#include "barcodes/Generators/EAN13Generator.h"
#include "barcodes/Generators/EAN8Generator.h"
#include "barcodes/Generators/ISBN13Generator.h"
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
#include "barcodes/Generators/UPCAGenerator.h"
#include "barcodes/Generators/UPCANDCGenerator.h"
#include "barcodes/Generators/UPCEGenerator.h"
#include "barcodes/Generators/USPSOneCodeGenerator.h"
#include "barcodes/Generators/USPSPlanetGenerator.h"
#include "barcodes/Generators/USPSPostnetGenerator.h"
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
    // The shared pointer to the concrete class converts to one to the interface, so a kind must
    // derive publicly from IGenerator and be constructible without arguments.
    return std::make_shared<Kind>();
}

// Describes a class as a table entry. The class must offer static uniqueId and uniqueName; a
// missing one stops the build. For USPSPlanetGenerator the entry holds "planet", "USPS Planet" and
// make<USPSPlanetGenerator>, which is stored here and not called.
template <class Kind>
Generator kind()
{
    return Generator(Kind::uniqueId(), Kind::uniqueName(), make<Kind>);
}

} // namespace

// One row per kind; a kind joins the factory by its row here.
std::vector<Generator> registeredGenerators()
{
    // Ids must differ between rows: the factory returns the first match, so a repeated id would
    // hide one of the kinds without an error. The order of rows does not decide the order the
    // factory lists them in, since it sorts by name. A new row also needs its class's header
    // included above.
    return {
        kind<EAN8Generator>(),
        kind<EAN13Generator>(),
        kind<ISBN13Generator>(),
        kind<UPCAGenerator>(),
        kind<UPCANDCGenerator>(),
        kind<UPCEGenerator>(),
        kind<Code39Generator>(),
        kind<GS1_128Generator>(),
        kind<GS1_DataMatrixGenerator>(),
        kind<QRGenerator>(),
        kind<DataMatrixGenerator>(),
        kind<Code93Generator>(),
        kind<Code128Generator>(),
        kind<ITF14Generator>(),
        kind<CodabarGenerator>(),
        kind<Interleaved2Of5Generator>(),
        kind<DataBarOmniGenerator>(),
        kind<DataBarOmniStackedGenerator>(),
        kind<DataBarTruncatedGenerator>(),
        kind<DataBarStackedGenerator>(),
        kind<DataBarLimitedGenerator>(),
        kind<DataBarExpandedGenerator>(),
        kind<DataBarExpandedStackedGenerator>(),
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
