#pragma once

#include "UserInterface/Translation/TranslationData.h"

#include <QDir>
#include <QObject>
#include <QString>
#include <QStringList>

// The interface translations: the built-in ones compiled in under ":/lang/"
// ("English" is the reference, listing every text of the interface) and the
// user's own in the "lang" folder of the application data, which take the
// place of a built-in one of the same name. Main thread only.
class TranslationManager : public QObject
{
    Q_OBJECT

public:
    TranslationManager();

    // Whether the name is the reference's, in any case.
    static bool isReference(const QString& name);

    QStringList referenceTranslations() const;
    QStringList embeddedTranslations() const;
    // Read from the folder on every call.
    QStringList userTranslations() const;

    // Throws std::exception when the file cannot be read or parsed.
    utils::translate::tsdata translation(const QString& name) const;
    // The reference; a user "English" that cannot be read gives way to the
    // built-in one. Ends the program when the built-in one cannot be read.
    utils::translate::tsdata referenceTranslation() const;

    // Makes the named translation the interface language until the process
    // ends, Qt's own texts with it (installQtCatalogue); a blank name keeps
    // the source texts. Call it once at start-up,
    // before any window exists. Throws std::exception as translation() does.
    void installTranslation(const QString& name);

    // May not exist yet.
    QDir userTranslationsFolder() const;
    QString userTranslationPath(const QString& name) const;
    // Creates the folder when needed; throws std::logic_error when the file
    // cannot be written.
    void saveUserTranslation(const QString& name, const utils::translate::tsdata& data) const;

private:
    QString translationPath(const QString& name) const;

    QStringList m_referenceNames;
    QStringList m_embeddedNames;
};
