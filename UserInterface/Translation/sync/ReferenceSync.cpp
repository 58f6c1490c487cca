/*
 * Finds the texts the sources translate by having lupdate scan a list of files and reading back
 * the translation file it writes. scanSources gathers that list by walking the source tree, works
 * in a temporary folder and returns entries reduced to their keys. messagesMissingFrom compares
 * two sets of data by key in one direction, so a caller wanting both additions and removals calls
 * it twice with the arguments swapped.
 */
#include "UserInterface/Translation/sync/ReferenceSync.h"

#include "UserInterface/Translation/TranslationFiles.h"
#include "basics/WholeFile.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <stdexcept>

namespace utils::translate::sync {

namespace {

bool isSource(const QFileInfo& file)
{
    static const QStringList suffixes{QStringLiteral("cpp"), QStringLiteral("h"), QStringLiteral("qml"),
                                      QStringLiteral("js")};
    // suffix() is the part after the last dot, so "Page.ui.qml" counts as qml; the comparison is
    // case-sensitive.
    return suffixes.contains(file.suffix());
}

// Build trees are recognised by their cache file wherever they are.
void collectSources(const QDir& folder, const QStringList& skipped, QStringList& files)
{
    if (folder.exists(QStringLiteral("CMakeCache.txt")))
        return;
    // Hidden entries are not listed.
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        if (skipped.contains(entry.fileName()))
            continue;
        // The skipped names are not passed down, so they apply only directly below the root.
        if (entry.isDir())
            collectSources(QDir(entry.filePath()), {}, files);
        else if (isSource(entry))
            files.append(entry.filePath());
    }
}

[[noreturn]] void failLupdate(const QString& reason)
{
    throw std::runtime_error(QStringLiteral("lupdate failed: %1").arg(reason).toStdString());
}

QString describe(const QString& context, const TranslationKey& key)
{
    // Both values go in with a single arg() call, so a "%2" inside the context is not taken for a
    // placeholder.
    QString line = QStringLiteral("[%1] %2").arg(context, key.source);
    if (!key.comment.isEmpty())
        line += QStringLiteral(" (%1)").arg(key.comment);
    return line.replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

} // namespace

QDir languageFolder(const QString& sourceRoot)
{
    return QDir(sourceRoot + QStringLiteral("/UserInterface/Translation/lang"));
}

tsdata scanSources(const QString& lupdate, const QString& sourceRoot)
{
    QTemporaryDir work;
    if (!work.isValid())
        failLupdate(QStringLiteral("no temporary folder"));
    const QString list = work.filePath(QStringLiteral("sources.lst"));
    const QString output = work.filePath(QStringLiteral("scanned.ts"));
    QStringList sources;
    collectSources(QDir(sourceRoot), {QStringLiteral("tests"), QStringLiteral("bench")}, sources);
    // The list must be on disk before lupdate starts, since it is handed over as an "@" argument.
    aux::writeWholeFile(list, sources.join(QLatin1Char('\n')).toUtf8());

    QProcess process;
    // Merged so that readAll() below also returns what lupdate printed to its error channel.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                            QLatin1Char('@') + list, QStringLiteral("-ts"), output});
    // The wait has no time limit; it fails when lupdate cannot be started, for example.
    if (!process.waitForFinished(-1))
        failLupdate(process.errorString());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        failLupdate(QString::fromLocal8Bit(process.readAll()));

    tsdata reference = readTs(aux::readWholeFile(output));
    for (TranslationMessages& messages : reference) {
        for (TranslationEntry& entry : messages)
            entry = TranslationEntry();
    }
    return reference;
}

QStringList messagesMissingFrom(const tsdata& other, const tsdata& data)
{
    QStringList lines;
    for (auto context = data.cbegin(); context != data.cend(); ++context) {
        // A context absent from the other data yields an empty map, so all its messages are
        // reported.
        const TranslationMessages otherMessages = other.value(context.key());
        for (auto message = context->cbegin(); message != context->cend(); ++message) {
            if (!otherMessages.contains(message.key()))
                lines.append(describe(context.key(), message.key()));
        }
    }
    return lines;
}

} // namespace utils::translate::sync
