#pragma once

#include "application/HotFolders/HotFoldersController.h"

#include <QJSEngine>
#include <QList>
#include <QString>

class HotFolderJob;

namespace folvane::test {

// A controller owned by a script engine, as the hot-folders view holds it,
// made after the folders were written to the list file.
class ScriptedHotFolders
{
public:
    explicit ScriptedHotFolders(const HotFolderList& folders = {}, const MonitorTiming& timing = {});

    // Starts monitoring, and waits until each enabled folder has been listed
    // once; false when it did not start or a listing did not come.
    bool start();

    // The value of the script, or "error: " and the message of the error it raised.
    QString evaluate(const QString& script);

    HotFolder& folder(int index) const;
    QStringList folderNames() const;
    QList<HotFolderJob*> jobs() const;
    QStringList jobSources() const;
    QList<int> statuses() const;

private:
    QJSEngine m_engine;

public:
    HotFoldersController* const controller;
};

} // namespace folvane::test
