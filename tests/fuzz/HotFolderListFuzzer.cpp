// The hot-folder list file, read from its place as the program reads it.
#include "tests/fuzz/FuzzSetup.h"

#include "application/HotFolders/HotFolder.h"
#include "application/HotFolders/HotFolderListFile.h"

#include <QFile>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    folvane::fuzz::startQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Asked for at the first input, when startQt has already moved the process into its own
    // folders, and kept for the later ones.
    static const QString path = hotFoldersFilePath();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(folvane::fuzz::bytesOf(data, size)) != qint64(size))
        folvane::fuzz::broken("the list file can be written");
    // Closing flushes what QFile has buffered; the reader opens the file by itself and could
    // otherwise miss the end.
    file.close();
    // The maps are dropped: the call is there to run the conversion on whatever was read.
    for (const auto& folder : HotFolderListFile().read())
        folder->toMap();
    return 0;
}
