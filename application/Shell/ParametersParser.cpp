/*
 * Splits the arguments in one pass into a map from option name to values and a list of file names;
 * the lookups then only read these. A lookup keeps an absent option apart from one given without a
 * value, and the helper functions build on that.
 */
#include "application/Shell/ParametersParser.h"

#include <QFileInfo>

namespace {

const QString optionPrefix = QStringLiteral("--");

} // namespace

ParametersParser::ParametersParser(const QStringList& arguments)
{
    bool optionsOpen = true;
    for (const QString& word : arguments.mid(1)) {
        // For "--preset=A --preset=B in.pdf --x", the option preset gets the values A and B, and
        // both in.pdf and --x become file names.
        if (optionsOpen && word == optionPrefix) {
            optionsOpen = false;
        } else if (optionsOpen && word.startsWith(optionPrefix)) {
            addOption(word.mid(optionPrefix.size()));
        } else {
            optionsOpen = false;
            m_filenames.append(word);
        }
    }
}

void ParametersParser::addOption(const QString& word)
{
    // Only the first "=" separates, so "a=b=c" is the option a with the value "b=c".
    const int equals = word.indexOf(QLatin1Char('='));
    const QString name = equals < 0 ? word : word.left(equals);
    // Null without "=", empty (not null) after a trailing "=".
    QString value = equals < 0 ? QString() : word.mid(equals + 1);
    // The batch workers pass paths wrapped in double quotes.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    // A list is created only to receive a value, so no stored list is empty; taking the first
    // value of a found option relies on this.
    m_options[name].append(value);
}

QStringList ParametersParser::args() const
{
    return m_options.keys();
}

std::optional<QStringList> ParametersParser::args(const QString& name) const
{
    const auto found = m_options.constFind(name);
    if (found == m_options.constEnd())
        return std::nullopt;
    return *found;
}

QStringList ParametersParser::args(const QString& name, const QStringList& defaults) const
{
    return args(name).value_or(defaults);
}

std::optional<QString> ParametersParser::arg(const QString& name) const
{
    const std::optional<QStringList> values = args(name);
    if (!values)
        return std::nullopt;
    return values->first();
}

QString ParametersParser::arg(const QString& name, const QString& defaultValue) const
{
    return arg(name).value_or(defaultValue);
}

int intOption(const ParametersParser& parser, const QString& name, int defaultValue)
{
    bool isNumber = false;
    // A null or empty value fails the conversion as text does, so "--n" and "--n=abc" both give
    // the default, while "--n=12" gives 12.
    const int value = parser.arg(name, QString()).toInt(&isNumber, 10);
    return isNumber ? value : defaultValue;
}

std::optional<QString> existingFileOption(const ParametersParser& parser, const QString& name)
{
    const QString path = parser.arg(name, QString());
    if (path.isEmpty() || !QFileInfo::exists(path))
        return std::nullopt;
    return path;
}
