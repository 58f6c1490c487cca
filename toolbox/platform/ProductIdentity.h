#pragma once

// The product's name and the maker's addresses, built into the program's
// texts and identity.
namespace product {

constexpr char name[] = "Folvane";
constexpr char supportAddress[] = "support@quillmoor.example";
constexpr char organisationDomain[] = "quillmoor.example";
constexpr char websiteAddress[] = "https://www.quillmoor.example/folvane";

// The release: 3.6.5, a beta.
constexpr int versionMajor = 3;
constexpr int versionMinor = 6;
constexpr int versionPatch = 5;
constexpr char versionSuffix[] = " Beta";

} // namespace product
