#pragma once

#include "application/Installer/AcrobatInstallation.h"

#include <QList>
#include <QString>

#include <optional>

// The Acrobat installations of the setting "AcrobatInstallations", in its
// order, without those that lie inside another one's bundle.
QList<AcrobatInstallation> discoverAcrobats();

// One Acrobat bundle as the installer offers it, its plug-in folder under the
// given Application Support folder; none for versions below 15.
std::optional<AcrobatInstallation> acrobatInstallation(const QString& path, const QString& bundleName,
                                                       const QString& shortVersion, const QString& applicationSupport);
