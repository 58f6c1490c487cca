#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The process arguments split into options and file names. Options come first:
// "--name=value" or "--name"; the word "--", or the first word without two
// leading dashes, ends them, and every later word is a file name.
class ParametersParser
{
public:
    // The program path comes first and is not kept.
    explicit ParametersParser(const QStringList& arguments);

    // The option names given, sorted.
    QStringList args() const;
    // The option's values in the order given; nothing when it is absent.
    std::optional<QStringList> args(const QString& name) const;
    QStringList args(const QString& name, const QStringList& defaults) const;

    // The option's first value: null for "--name", empty for "--name=";
    // nothing when it is absent.
    std::optional<QString> arg(const QString& name) const;
    // The default only when the option is absent.
    QString arg(const QString& name, const QString& defaultValue) const;

    const QStringList& filenames() const { return m_filenames; }

private:
    void addOption(const QString& word);

    QMap<QString, QStringList> m_options;
    QStringList m_filenames;
};

// The option's first value as a 32-bit decimal integer; the default when it is
// absent, has no value or is not such a number (which the command line
// refuses before a run reads it: StartupOptions::badNumber).
int intOption(const ParametersParser& parser, const QString& name, int defaultValue);

// The option's first value when it names an existing file or folder.
std::optional<QString> existingFileOption(const ParametersParser& parser, const QString& name);
