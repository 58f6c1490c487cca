// The built-in mark files copied into the user's images folder on first run.
#include "application/Shell/AppController.h"

#include "PDF/Objects/ResourceFolders.h"
#include "basics/FolderCopy.h"
#include "basics/StandardFolders.h"
#include "toolbox/logger/log.h"

#include <QDir>

void AppController::installBuiltInMarkImages()
{
    toolbox::logger::debug() << "Checking for built-in registration mark and colorbar images";
    QDir images(appDataLocation());
    const QString imagesPath = images.absoluteFilePath(QStringLiteral("images"));
    if (!images.exists(QStringLiteral("images"))) {
        toolbox::logger::debug() << "Creating folder " << imagesPath;
        images.mkpath(QStringLiteral("images"));
    }
    if (!images.cd(QStringLiteral("images"))) {
        toolbox::logger::error() << "Failed to open folder " << imagesPath;
        return;
    }
    pdf::registerBuiltInMarks();
    for (const pdf::eResourceType type : {pdf::eResourceType::StarTarget, pdf::eResourceType::BullEye,
                                          pdf::eResourceType::ColorBar, pdf::eResourceType::CustomMark}) {
        const QString name = pdf::resourceDirectoryName(type);
        // A folder the user emptied stays empty.
        if (images.exists(name)) {
            toolbox::logger::debug() << " - folder '" << name << "' exists, skipping it";
            continue;
        }
        const QString folder = images.absoluteFilePath(name);
        toolbox::logger::debug() << "Copying images to " << folder;
        images.mkdir(name);
        aux::copyFolderFiles(QStringLiteral(":/") + name, folder);
        toolbox::logger::debug() << " - done";
    }
    toolbox::logger::debug() << "All the images are fine, let's continue";
}
