/*
 * Starts the plain kind with a sample text.
 */
#include "barcodes/Generators/QRGenerator.h"

namespace BarcodesLib {

QRGenerator::QRGenerator()
{
    setMainText("Sample Text");
}

} // namespace BarcodesLib
