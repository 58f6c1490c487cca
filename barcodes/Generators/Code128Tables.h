#pragma once

namespace BarcodesLib {

// Code 128's special symbol values, and the code sets as the generator holds them.
enum eCODE128 : int {
    C128_FNC3 = 96,
    C128_FNC2 = 97,
    C128_SHIFT = 98,
    // As a code set: set C.
    C128_CODE_C = 99,
    // As a code set: set B.
    C128_CODE_B = 100,
    C128_FNC4 = 101,
    C128_FNC1 = 102,
    C128_START_A = 103,
    C128_START_B = 104,
    C128_START_C = 105,
    // As a code set: set A.
    C128_CODE_A = 106,
    C128_STOP = 107,
    // As a code set: the automatic set.
    C128_AUTO = 108,
};

namespace Pattern {

// The bars of symbol values 0 to 105 ('1' dark), and in row 106 the stop
// without its final two-module bar.
extern const char g_Code128Pattern[107][12];

// What each symbol value stands for: the character in set A, the character
// in set B, the number in set C. Rows 96 to 106 hold Code 128's special symbols.
extern const unsigned char g_Code128Values[107][3];

} // namespace Pattern

} // namespace BarcodesLib
