#pragma once

namespace BarcodesLib::Validation {

// What `IGenerator::Validate` answers, shared by every kind.
enum eCode : int {
    Ok = 0,
    // Empty, too short or of a length the kind does not allow.
    BadLength = 1,
    WrongCheckDigit = 2,
    TooLong = 3,
    // A character the kind does not accept, or data zint refuses as invalid.
    InvalidCharacter = 4,
    PriceUnusable = 5,
    PriceTooHigh = 6,
    CheckDigitRefused = 7,
    OptionRefused = 8,
    NotEncodable = 9,
    // Against the symbology's rules, for instance an odd digit count in a pure-digit set.
    NotCompliant = 10,
    UnknownGS1Identifier = 11,
    FaultyGS1Pattern = 14,
};

} // namespace BarcodesLib::Validation
