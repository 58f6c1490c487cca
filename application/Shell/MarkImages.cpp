// The built-in mark files copied into the user's images folder on first run.
#include "application/Shell/AppController.h"

#include "basics/FolderCopy.h"
#include "toolbox/logger/log.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <filesystem>
#include <system_error>

pdf::MarkFolders AppController::installBuiltInMarkImages()
{
    toolbox::logger::debug() << "Checking for built-in registration mark and colorbar images";
    pdf::registerBuiltInMarks();
    pdf::MarkFolders folders = pdf::userMarkFolders();
    QStringList unmade;
    std::error_code reason;
    for (auto& [type, folder] : folders) {
        // A folder the user emptied stays empty.
        if (QDir(folder).exists()) {
            toolbox::logger::debug() << " - folder '" << folder << "' exists, skipping it";
            continue;
        }
        toolbox::logger::debug() << "Copying images to " << folder;
        std::error_code failed;
        if (!std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), failed) && failed) {
            // A home that cannot be written, as a service account's: the
            // marks are still there to draw, from the program itself.
            unmade.append(pdf::resourceDirectoryName(type));
            reason = failed;
            folder = pdf::builtInMarkFolder(type);
            continue;
        }
        aux::copyFolderFiles(pdf::builtInMarkFolder(type), folder);
        toolbox::logger::debug() << " - done";
    }
    if (!unmade.isEmpty()) {
        toolbox::logger::warn() << "The mark folders " << unmade.join(QStringLiteral(", ")) << " cannot be made in '"
                                << pdf::resourcesRootDirectory() << "' (" << reason.message()
                                << "): the program's own marks are used";
    }
    toolbox::logger::debug() << "All the images are fine, let's continue";
    return folders;
}
