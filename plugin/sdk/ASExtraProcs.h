/*
 * Lists the calls that make, read and destroy host texts and cabinets, as a macro that HFT.h
 * expands into the function pointers of ASExtraHFT.
 */
#pragma once

// ASExtra: host texts and cabinets.

#include "plugin/sdk/ASTypes.h"

// The parameter lists stand in parentheses of their own so that their commas do not split P's
// three arguments. ASTextGetUnicodeCopy hands the caller plain memory, given back with ASfree of
// the Core table, while a text or cabinet goes to its own destroy call.
#define ASEXTRA_PROCS(P)                                                                                               \
    P(ASText, ASTextNew, ())                                                                                           \
    P(ASText, ASTextFromUnicode, (const void* text, ASUnicodeFormat format))                                           \
    P(ASUns8*, ASTextGetUnicodeCopy, (ASText text, ASUnicodeFormat format))                                            \
    P(void, ASTextDestroy, (ASText text))                                                                              \
    P(ASCab, ASCabNew, ())                                                                                             \
    P(void, ASCabPutBool, (ASCab cabinet, const char* key, ASBool value))                                              \
    P(void, ASCabDestroy, (ASCab cabinet))
