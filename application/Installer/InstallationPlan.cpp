#include "application/Installer/InstallationPlan.h"

#include <QDataStream>
#include <QMetaType>

namespace {

// The plan is read by a privileged process from a file the user can write, so
// the reader takes only what a plan holds: no other type's decoder ever sees
// the data, and no count is trusted beyond what the file really holds.

// A variant's stream header: its type, its null flag.
bool readVariantType(QDataStream& in, quint32& type)
{
    qint8 isNull = 0;
    in >> type >> isNull;
    return in.status() == QDataStream::Ok;
}

bool readEntryValue(QDataStream& in, QVariant& value)
{
    quint32 type = 0;
    if (!readVariantType(in, type))
        return false;
    if (type == QMetaType::QString) {
        QString text;
        in >> text;
        value = text;
    } else if (type == QMetaType::Bool) {
        bool flag = false;
        in >> flag;
        value = flag;
    } else {
        return false;
    }
    return in.status() == QDataStream::Ok;
}

bool readEntry(QDataStream& in, QVariantMap& entry)
{
    quint32 type = 0;
    quint32 count = 0;
    if (!readVariantType(in, type) || type != QMetaType::QVariantMap)
        return false;
    in >> count;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString key;
        QVariant value;
        in >> key;
        if (!readEntryValue(in, value))
            return false;
        entry.insert(key, value);
    }
    return in.status() == QDataStream::Ok;
}

} // namespace

QVariantMap planEntry(const AcrobatInstallation& installation)
{
    return {
        {QLatin1String(plan_keys::symlink), installation.symlink},
        {QLatin1String(plan_keys::enabled), installation.installed},
        {QLatin1String(plan_keys::acrobatVersion), installation.name},
        {QLatin1String(plan_keys::acrobatPath), installation.path},
        {QLatin1String(plan_keys::acrobatPlugins), installation.pluginsFolder},
        {QLatin1String(plan_keys::platform), installation.platform},
    };
}

void writeInstallationPlan(QIODevice& file, const QVariantList& plan)
{
    QDataStream out(&file);
    out << plan;
}

std::optional<QVariantList> readInstallationPlan(QIODevice& file)
{
    QDataStream in(&file);
    quint32 count = 0;
    in >> count;
    QVariantList plan;
    // Entries are appended one by one, so a count beyond the file ends the
    // loop at the file's end instead of reserving room for it.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QVariantMap entry;
        if (!readEntry(in, entry))
            return std::nullopt;
        plan.append(entry);
    }
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return plan;
}
