#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QVariant>

#include <gtest/gtest.h>

// Names the application as start-up does, before the store is first used.
class SettingsStore : public testing::Test
{
protected:
    void SetUp() override
    {
        QCoreApplication::setOrganizationName("Quillmoor");
        QCoreApplication::setApplicationName("Folvane");
    }

    static void writeFallback(const QString& key, const QVariant& value)
    {
        QSettings("Quillmoor", "FolvaneApp").setValue(key, value);
    }

    // The value as the next run of the program reads it: the store is flushed
    // and a copy of its file parsed afresh (this process caches what it wrote).
    static QVariant readByNextRun(const QString& key)
    {
        QSettings current("Quillmoor", "Folvane");
        current.sync();
        const QString copy = QDir::temp().filePath("next-run.conf");
        QFile::remove(copy);
        QFile::copy(current.fileName(), copy);
        return QSettings(copy, QSettings::IniFormat).value(key);
    }
};
