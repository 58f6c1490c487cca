#pragma once

// The product's name and the maker's addresses, built into the program's
// texts and identity.
namespace product {

constexpr char name[] = "Folvane";
constexpr char supportAddress[] = "support@quillmoor.example";
constexpr char organisationDomain[] = "quillmoor.example";

} // namespace product
