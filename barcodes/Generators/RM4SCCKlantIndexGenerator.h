#pragma once

#include "barcodes/Generators/RM4SCCRoyalMailGenerator.h"

namespace BarcodesLib {

// The Dutch KIX code: Royal Mail's rules and drawing, without its start,
// stop and check characters.
class RM4SCCKlantIndexGenerator : public RM4SCCRoyalMailGenerator
{
public:
    static const char* uniqueId() { return "kix"; }
    static const char* uniqueName() { return "KIX Code"; }

    int symbology() const override { return BARCODE_KIX; }
};

} // namespace BarcodesLib
