/*
 * Drives the translation editor: it keeps a list of entries, built-in ones first and user ones
 * behind them, and offers the current one as a filtered model. An entry starts as plain data
 * merged with the reference; its two models are made when first needed, take the edits and give
 * them back to the data on saving. Cloning, renaming and deleting change the file first and the
 * list after it, so a failed file operation leaves the list alone. Failures travel as exceptions,
 * which raisingScriptErrors passes on to the script engine.
 */
#include "UserInterface/Translation/TranslationsPresenter.h"

#include "UserInterface/Translation/Merge.h"
#include "UserInterface/Translation/TranslationFiles.h"
#include "UserInterface/Translation/TranslationManager.h"
#include "basics/FileNames.h"
#include "basics/Translate.h"
#include "basics/WholeFile.h"

#include <QFile>
#include <QJSEngine>
#include <QVariantMap>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace {

using utils::translate::tsdata;

// The literals are marked with QT_TRANSLATE_NOOP where they are used, so that Qt's tools collect
// them; the lookup itself happens here, in the same context.
QString editorText(const char* text)
{
    return translate("Translation Editor", text);
}

// The text translated, its placeholders filled in one pass so that a name
// holding "%2" stays as typed.
template <typename... Names>
QString refusal(const char* text, const Names&... names)
{
    QString message = editorText(text);
    // QString::arg has no form without arguments, so a text without placeholders must skip it.
    if constexpr (sizeof...(names) > 0)
        message = message.arg(names...);
    return message;
}

template <typename... Names>
[[noreturn]] void refuse(const char* text, const Names&... names)
{
    throw std::runtime_error(refusal(text, names...).toStdString());
}

// The refusal followed by the system's reason.
template <typename... Names>
[[noreturn]] void refuseFor(const QString& reason, const char* text, const Names&... names)
{
    throw std::runtime_error(QStringLiteral("%1: %2").arg(refusal(text, names...), reason).toStdString());
}

} // namespace

TranslationsPresenter::TranslationsPresenter(std::shared_ptr<TranslationManager> manager)
    : m_manager(std::move(manager))
{
    // Read once and merged into each translation, so every entry lists the same messages, whatever
    // its file lacks.
    const tsdata reference = m_manager->referenceTranslation();
    const auto list = [this, &reference](const QStringList& names, bool user) {
        for (const QString& name : names) {
            try {
                const tsdata merged = utils::translate::merge(m_manager->translation(name), reference);
                m_entries.push_back({name, user, merged, {}, {}});
            } catch (const std::exception&) {
                // A file that cannot be read is not offered; the rest still is.
            }
        }
    };
    // The user's translations must come last: userInsertPosition relies on the built-in ones
    // standing before them.
    list(m_manager->referenceTranslations(), false);
    list(m_manager->embeddedTranslations(), false);
    list(m_manager->userTranslations(), true);
}

// Runs the operation and turns its exception into a script error when this object belongs to a
// script engine. Without an engine the exception goes on to the C++ caller unchanged.
template <typename Operation>
auto TranslationsPresenter::raisingScriptErrors(Operation operation) -> decltype(operation())
{
    try {
        return operation();
    } catch (const std::exception& failure) {
        QJSEngine* engine = qjsEngine(this);
        if (!engine)
            throw;
        // The refusals were encoded by toStdString as UTF-8, so names outside ASCII survive the
        // way through the exception.
        engine->throwError(QString::fromUtf8(failure.what()));
        // The function must still return something while the script error is pending: an empty
        // string for translationPath, nothing for the void operations.
        return decltype(operation())();
    }
}

QVariantList TranslationsPresenter::translations() const
{
    const QString embedded = editorText(QT_TRANSLATE_NOOP("Translation Editor", "embedded"));
    QVariantList list;
    for (const Entry& entry : m_entries) {
        const QString title = entry.user ? entry.name : QStringLiteral("%1 (%2)").arg(entry.name, embedded);
        list.append(QVariantMap{{QStringLiteral("name"), entry.name},
                                {QStringLiteral("user"), entry.user},
                                {QStringLiteral("title"), title}});
    }
    return list;
}

// Null when the list is empty. The pointer leads into the vector, so it must not be used after an
// entry is inserted or erased.
TranslationsPresenter::Entry* TranslationsPresenter::currentEntry()
{
    return m_currentIndex < static_cast<int>(m_entries.size()) ? &m_entries[static_cast<std::size_t>(m_currentIndex)]
                                                               : nullptr;
}

// With five entries, 7 becomes 4 and -1 becomes 0. An empty list gives 0 too, for which
// currentEntry returns null.
int TranslationsPresenter::clampedIndex(int index) const
{
    return std::clamp(index, 0, std::max(0, static_cast<int>(m_entries.size()) - 1));
}

void TranslationsPresenter::setCurrentTranslationIndex(int index)
{
    const int clamped = clampedIndex(index);
    if (clamped == m_currentIndex)
        return;
    m_currentIndex = clamped;
    // Filtered before the view reads the messages again.
    applyFilter(*currentEntry());
    emit currentTranslationIndexChanged();
}

QAbstractItemModel* TranslationsPresenter::currentTranslation()
{
    Entry* entry = currentEntry();
    if (!entry)
        return nullptr;
    if (!entry->filteringModel)
        makeModels(*entry);
    return entry->filteringModel.get();
}

// Both models are made together from the entry's data, so an entry has either both or neither. The
// filter model shares ownership of the message model.
void TranslationsPresenter::makeModels(Entry& entry)
{
    entry.model = std::make_shared<TranslationModel>(entry.data);
    entry.filteringModel = std::make_shared<TranslationFilteringModel>(entry.model);
    applyFilter(entry);
}

// An entry without models needs nothing here, as makeModels applies the settings when it creates
// them.
void TranslationsPresenter::applyFilter(Entry& entry) const
{
    if (entry.filteringModel)
        entry.filteringModel->setFilter(m_filter, m_hideTranslated);
}

void TranslationsPresenter::setFilter(const QString& filter)
{
    const QString trimmed = filter.trimmed();
    if (trimmed == m_filter)
        return;
    m_filter = trimmed;
    filterSettingChanged();
}

void TranslationsPresenter::setHideTranslated(bool hide)
{
    if (hide == m_hideTranslated)
        return;
    m_hideTranslated = hide;
    filterSettingChanged();
}

// Only the current entry is filtered again; setCurrentTranslationIndex brings another one up to
// date when it is selected.
void TranslationsPresenter::filterSettingChanged()
{
    emit filterChanged();
    if (Entry* entry = currentEntry())
        applyFilter(*entry);
    emit currentTranslationUpdated();
}

void TranslationsPresenter::updateCurrentTranslationItem(const QString& context, const QString& source,
                                                         const QString& translation, const QString& comment, bool ok)
{
    if (Entry* entry = currentEntry()) {
        // The view reads the messages first; should it not, the edit still lands.
        if (!entry->model)
            makeModels(*entry);
        // The edit stays in the model until saveEditing. When no message matches, nothing changes,
        // but the update is announced all the same.
        entry->model->updateItem(context, source, comment, translation, ok);
    }
    emit currentTranslationUpdated();
}

// Guards the operations that need a user's file; the caller supplies the text of the refusal.
TranslationsPresenter::Entry& TranslationsPresenter::currentUserEntry(const char* builtInRefusal)
{
    Entry* entry = currentEntry();
    if (!entry || !entry->user)
        refuse(builtInRefusal);
    return *entry;
}

// Does not create a missing model but refuses: without one, nothing has been shown or edited yet.
TranslationModel& TranslationsPresenter::madeModel(const Entry& entry, const char* notReadyRefusal)
{
    if (!entry.model)
        refuse(notReadyRefusal);
    return *entry.model;
}

void TranslationsPresenter::saveEditing()
{
    raisingScriptErrors([this] {
        Entry& entry = currentUserEntry(
            QT_TRANSLATE_NOOP("Translation Editor", "Can't save embedded translation, please report this to support."));
        TranslationModel& model =
            madeModel(entry, QT_TRANSLATE_NOOP("Translation Editor", "The translation is not ready to be saved, "
                                                                     "please report this to support."));
        entry.data = model.translationData();
        m_manager->saveUserTranslation(entry.name, entry.data);
        // Reached only when the write did not throw, so after a failed save the rows keep their
        // modified marks.
        model.clearModified();
    });
}

// Discards the edits by dropping the models. The signal is sent although the index is the same,
// and the next call of currentTranslation builds new models from the entry's data.
void TranslationsPresenter::cancelEditing()
{
    Entry* entry = currentEntry();
    if (!entry)
        return;
    // Kept until the view, reading the messages again, has let go of them.
    const std::shared_ptr<TranslationFilteringModel> dropped = std::move(entry->filteringModel);
    // Frees nothing yet, as the dropped filter model still holds the messages.
    entry->model.reset();
    emit currentTranslationIndexChanged();
}

int TranslationsPresenter::findEntry(const QString& name) const
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&name](const Entry& entry) {
        return entry.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == m_entries.end() ? -1 : static_cast<int>(found - m_entries.begin());
}

QString TranslationsPresenter::checkedNewName(const QString& newName) const
{
    // Made fit for a file name first, so that the checks below see the name that will really be
    // used.
    const QString name = aux::safeFileName(newName, QStringLiteral("_"));
    // Its file would be hidden, and the translation never listed again.
    if (name.trimmed().isEmpty())
        refuse(QT_TRANSLATE_NOOP("Translation Editor", "The translation name can't be empty"));
    // File names may not tell letter case apart.
    if (findEntry(name) >= 0)
        refuse(QT_TRANSLATE_NOOP("Translation Editor", "Name \"%1\" is already used, try choosing a different one."),
               name);
    return name;
}

// The place before the first user entry whose name is not smaller, ignoring case, or the end. With
// two built-in entries followed by "Alpha" and "Delta", "beta" gets position 3, between the two.
int TranslationsPresenter::userInsertPosition(const QString& name) const
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&name](const Entry& entry) {
        return entry.user && entry.name.compare(name, Qt::CaseInsensitive) >= 0;
    });
    return static_cast<int>(found - m_entries.begin());
}

void TranslationsPresenter::insertCurrent(Entry entry)
{
    const int position = userInsertPosition(entry.name);
    m_entries.insert(m_entries.begin() + position, std::move(entry));
    emit translationsChanged();
    // The list is announced before the index moves, so the index never points at an entry the view
    // has not heard of. The index signal is sent even when the number stays the same, because
    // another entry now stands there.
    m_currentIndex = position;
    emit currentTranslationIndexChanged();
}

void TranslationsPresenter::clone(const QString& name, const QString& newName)
{
    raisingScriptErrors([&] {
        const int found = findEntry(name);
        if (found < 0)
            refuse(QT_TRANSLATE_NOOP("Translation Editor", "Can't clone \"%1\": no such translation found!"), name);
        const QString cloneName = checkedNewName(newName);
        // The texts last saved: edits not saved stay with the original.
        Entry clone{cloneName, true, m_entries[static_cast<std::size_t>(found)].data, {}, {}};
        m_manager->saveUserTranslation(clone.name, clone.data);
        // The clone has no models yet; they are made when the view asks for the current
        // translation.
        insertCurrent(std::move(clone));
    });
}

void TranslationsPresenter::rename(const QString& oldName, const QString& newName)
{
    raisingScriptErrors([&] {
        const int found = findEntry(oldName);
        if (found < 0)
            refuse(QT_TRANSLATE_NOOP("Translation Editor", "Can't rename \"%1\": no such translation found!"), oldName);
        const auto position = m_entries.begin() + found;
        if (!position->user)
            refuse(QT_TRANSLATE_NOOP("Translation Editor", "Can't rename \"%1\": it is an embedded translation"),
                   oldName);
        const QString name = checkedNewName(newName);
        const QString oldPath = m_manager->userTranslationPath(position->name);
        const QString newPath = m_manager->userTranslationPath(name);
        QFile file(oldPath);
        // QFile::rename does not overwrite. A file that could not be read is missing from the
        // list, so checkedNewName lets its name pass, but the rename fails here with the system's
        // reason.
        if (!file.rename(newPath))
            refuseFor(file.errorString(), QT_TRANSLATE_NOOP("Translation Editor", "Can't rename \"%1\" to \"%2\""),
                      oldPath, newPath);
        // With its messages and their unsaved edits.
        Entry renamed = std::move(*position);
        // Erased before the insertion, so the new position is counted without the old entry. With
        // user entries A, B and C at 2 to 4, renaming A to D moves B and C down and puts D at 4.
        m_entries.erase(position);
        renamed.name = name;
        insertCurrent(std::move(renamed));
    });
}

QString TranslationsPresenter::translationPath()
{
    return raisingScriptErrors([this] {
        const Entry& entry =
            currentUserEntry(QT_TRANSLATE_NOOP("Translation Editor", "Can't get the path of embedded translation"));
        return m_manager->userTranslationPath(entry.name);
    });
}

void TranslationsPresenter::deleteTranslation()
{
    raisingScriptErrors([this] {
        const Entry& entry =
            currentUserEntry(QT_TRANSLATE_NOOP("Translation Editor", "Can't delete embedded translation"));
        const QString path = m_manager->userTranslationPath(entry.name);
        QFile file(path);
        if (!file.remove())
            refuseFor(file.errorString(),
                      QT_TRANSLATE_NOOP("Translation Editor", "Unable to delete translation at \"%1\""), path);
        const auto position = m_entries.begin() + m_currentIndex;
        // Kept until the view has let go of its messages.
        const Entry removed = std::move(*position);
        m_entries.erase(position);
        // Deleting the last of five entries moves the index from 4 to 3. Elsewhere the number
        // stays and the following entry takes the place, so the signal is sent in either case.
        m_currentIndex = clampedIndex(m_currentIndex);
        emit currentTranslationIndexChanged();
        emit translationsChanged();
    });
}

void TranslationsPresenter::mergeTranslation(const QString& tsPath)
{
    raisingScriptErrors([&] {
        Entry& entry =
            currentUserEntry(QT_TRANSLATE_NOOP("Translation Editor", "Can't merge into embedded translation"));
        TranslationModel& model =
            madeModel(entry, QT_TRANSLATE_NOOP("Translation Editor", "The translation is not ready to be merged, "
                                                                     "please report this to support."));
        // The file is read and parsed completely before the model is touched, so a failure changes
        // no message. What is merged counts as unsaved edits until saveEditing.
        model.mergeFrom(utils::translate::readTs(aux::readWholeFile(tsPath)));
    });
}
