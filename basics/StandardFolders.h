#pragma once

#include <QString>

// The user's desktop folder; empty when the platform names none.
QString desktopLocation();
// The application's data folder (presets, logs, translations); empty when the
// platform names none. Neither is created here.
QString appDataLocation();
