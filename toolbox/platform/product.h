#pragma once

// How the product names itself to the platform.
namespace toolbox::platform {

inline constexpr char organisationName[] = "Quillmoor";
inline constexpr char applicationName[] = "Folvane";
// Reverse-domain identifier; also the QML module of the application's own types.
inline constexpr char applicationIdentifier[] = "com.quillmoor.folvane";

} // namespace toolbox::platform
