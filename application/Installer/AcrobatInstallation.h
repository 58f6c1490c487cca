#pragma once

#include <QString>

// One Acrobat installation found, and where its link to the plug-in goes.
struct AcrobatInstallation
{
    // The bundle's name and short version, joined by one blank.
    QString name;
    // The Acrobat application bundle.
    QString path;
    // Acrobat's per-user plug-in folder.
    QString pluginsFolder;
    // The plug-in link inside pluginsFolder.
    QString symlink;
    // Always empty; carried to the interface and the plan.
    QString platform;
    // As found: something is at symlink. In the interface: the state the user wants.
    bool installed = false;
};
