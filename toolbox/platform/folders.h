#pragma once

#include <QString>

// The one place that maps the platform's standard folders.
namespace toolbox::platform {

// The per-user application data base ("Application Support"): the XDG data home.
QString applicationSupportFolder();

// The application's own folder inside it: "Quillmoor/Folvane"; empty when the
// platform names no data home. Not created here.
QString applicationDataFolder();

// TMPDIR when set and not empty, else the system's temporary folder.
QString temporaryFolder();

// The user's images folder, home of the mark resource folders.
QString picturesFolder();

// The user's desktop; empty when the platform names none.
QString desktopFolder();

} // namespace toolbox::platform
