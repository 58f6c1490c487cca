#pragma once

#include "UserInterface/Translation/TranslationData.h"
#include "UserInterface/Translation/TranslationFilteringModel.h"
#include "UserInterface/Translation/TranslationModel.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>
#include <vector>

class TranslationManager;

// Behind the translation editor: every translation brought in line with the
// reference, the messages of the current one with their edits, and the
// operations on the user's translation files. Made for each opening of the
// editor and owned by its QML engine. An operation refused, or failing on a
// file, raises a JavaScript error in that engine (or throws when called from
// C++) and leaves everything as it was. Main thread only.
class TranslationsPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList translations READ translations NOTIFY translationsChanged)
    Q_PROPERTY(int currentTranslationIndex READ currentTranslationIndex WRITE setCurrentTranslationIndex NOTIFY
                   currentTranslationIndexChanged)
    Q_PROPERTY(QAbstractItemModel* currentTranslation READ currentTranslation NOTIFY currentTranslationIndexChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(bool hideTranslated READ hideTranslated WRITE setHideTranslated NOTIFY filterChanged)

public:
    struct Entry
    {
        QString name;
        bool user = false;
        // As loaded and merged with the reference, or as last saved.
        utils::translate::tsdata data;
        // Made on first read of the messages, with the edits since.
        std::shared_ptr<TranslationModel> model;
        std::shared_ptr<TranslationFilteringModel> filteringModel;
    };

    // Lists the reference, the other built-in translations and the user's, in
    // that order; one that cannot be read is left out.
    explicit TranslationsPresenter(std::shared_ptr<TranslationManager> manager);

    // One map per translation: "name", "user" and "title".
    QVariantList translations() const;
    int currentTranslationIndex() const { return m_currentIndex; }
    // Kept within the list; announced only when it changes.
    void setCurrentTranslationIndex(int index);
    // The current translation's shown messages; the presenter keeps them.
    QAbstractItemModel* currentTranslation();
    QString filter() const { return m_filter; }
    // Stored trimmed.
    void setFilter(const QString& filter);
    bool hideTranslated() const { return m_hideTranslated; }
    void setHideTranslated(bool hide);

    // Edits the message in the current translation's messages, not its file.
    Q_INVOKABLE void updateCurrentTranslationItem(const QString& context, const QString& source,
                                                  const QString& translation, const QString& comment, bool ok);
    // Writes the edited user translation; when the write fails the edits stay
    // marked modified.
    Q_INVOKABLE void saveEditing();
    // Back to the texts last saved.
    Q_INVOKABLE void cancelEditing();
    // A new user translation with the texts last saved of `name`, made current.
    // The new name is made safe for a file name.
    Q_INVOKABLE void clone(const QString& name, const QString& newName);
    // Renames a user translation and its file; its unsaved edits stay.
    Q_INVOKABLE void rename(const QString& oldName, const QString& newName);
    // The file of the current user translation.
    Q_INVOKABLE QString translationPath();
    Q_INVOKABLE void deleteTranslation();
    // Takes the texts of a translation file into the current user translation's
    // messages, as edits.
    Q_INVOKABLE void mergeTranslation(const QString& tsPath);

signals:
    void translationsChanged();
    void currentTranslationIndexChanged();
    void filterChanged();
    void currentTranslationUpdated();

private:
    // Runs the operation; its failure becomes an error of the calling script.
    template <typename Operation>
    auto raisingScriptErrors(Operation operation) -> decltype(operation());

    // Null only when no translation could be read at all.
    Entry* currentEntry();
    int clampedIndex(int index) const;
    // The current entry when it is a user translation; else throws the refusal.
    Entry& currentUserEntry(const char* builtInRefusal);
    // The entry's messages when they were made; else throws the refusal.
    static TranslationModel& madeModel(const Entry& entry, const char* notReadyRefusal);
    void makeModels(Entry& entry);
    void applyFilter(Entry& entry) const;
    // Announces the new filter and hands it to the messages shown.
    void filterSettingChanged();
    // The new name made safe; throws when it is empty or taken.
    QString checkedNewName(const QString& newName) const;
    // Ignoring case; -1 when there is none.
    int findEntry(const QString& name) const;
    // Where a user translation of that name goes among the remaining entries.
    int userInsertPosition(const QString& name) const;
    // Puts the user translation in its place, makes it current and announces both.
    void insertCurrent(Entry entry);

    std::shared_ptr<TranslationManager> m_manager;
    std::vector<Entry> m_entries;
    int m_currentIndex = 0;
    QString m_filter;
    bool m_hideTranslated = false;
};
