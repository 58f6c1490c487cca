#pragma once

#include "toolbox/qt/model/DataStore.h"
#include "toolbox/qt/model/UnreadProperties.h"
#include "toolbox/qt/model/VersionHandler.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUndoStack>

class QIODevice;

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace toolbox::qt::model {

namespace serializer {
class ISerializer;
}

using UndoStackPtr = QSharedPointer<QUndoStack>;

// Validator over the stores of a document; its verdict is not used.
class IDataStoreSupervisor
{
public:
    virtual ~IDataStoreSupervisor() = default;
    virtual void validateStore(const DataStorePtr& store) = 0;
};

class silencer;
class grouper;
using silencerPtr = std::shared_ptr<silencer>;
using grouperPtr = std::shared_ptr<grouper>;

// Owner of one tree of stores: the root, the undo stack, the version handler
// and the validators. Creates stores by class name and maps plain store
// pointers back to the shared pointers it handed out.
class Document : public QObject
{
    Q_OBJECT
    Q_PROPERTY(toolbox::qt::model::DataStore* model READ modelRaw NOTIFY modelObjectChanged)

public:
    using validators_list_t = QList<std::shared_ptr<IDataStoreSupervisor>>;

    Q_INVOKABLE Document(toolbox::qt::model::VersionHandlerPtr versionHandler,
                         const toolbox::qt::model::Document::validators_list_t& validators,
                         toolbox::qt::model::UndoStackPtr undoStack = {});
    ~Document() override;

    DataStorePtr root() const { return m_root; }
    virtual void setRoot(const DataStorePtr& root);
    DataStore* modelRaw();

    // Writes {"type", "version", "root"} through the serializer.
    virtual void serialize(const std::shared_ptr<serializer::ISerializer>& serializer, QIODevice* device) const;
    // Reads, upgrades and checks a stored document, then installs a new root
    // as one undo step "Document loading". A failure changes nothing. Returns
    // the properties whose stored values could not be read and took their
    // defaults.
    virtual UnreadProperties deserialize(const std::shared_ptr<serializer::ISerializer>& serializer, QIODevice* device);
    // Told by a store read by deserialize that the stored value of its
    // property could not be read; an empty reason when the value read as
    // nothing, which the serializer may have said why of.
    void noteUnreadProperty(const DataStore& store, const QString& name, const QString& reason);

    // Hands every store below the root to every validator.
    virtual void validate();
    // A copy with its own root and the given undo stack; the caller owns it.
    virtual Document* cloneAsRawPtr(QSharedPointer<QUndoStack> undoStack) const;
    // fresh: a new root of the same class; else the root's properties return
    // to their defaults in the undo group "Reset".
    void reset(bool fresh);

    const VersionHandlerPtr& versionHandler() const { return m_versionHandler; }
    const validators_list_t& validators() const { return m_validators; }

    DataStorePtr construct(const QString& className);
    DataStorePtr construct(int metaTypeId);
    void registerStore(const DataStorePtr& store);
    DataStorePtr smartPtrFor(const DataStore* store) const;

    QUndoStack* undoStack() const { return m_undoStack.data(); }
    bool isUndoEnabled() const;
    void setUndoEnabled(bool enabled) { m_undoEnabled = enabled; }

    void beginUndoGrouping(const QString& text);
    void endUndoGrouping();
    // Opens an undo macro that is closed when the last copy of the guard goes.
    grouperPtr guardedUndoGrouping(const QString& text);
    // Suspends undo recording until the last copy of the guard goes.
    silencerPtr silencer();

signals:
    void documentChanged();
    void modelObjectChanged();
    void documentSerialized() const;
    void documentDeserialized();

protected slots:
    void unregisterStore(QObject* obj);

private:
    friend class silencer;

    struct sUnreadNote
    {
        DataStorePtr store;
        QString name;
        QString reason;
    };
    // The notes of the stores of the loaded root, by their key paths; the
    // serializer's reasons where a store had none.
    UnreadProperties unreadPropertiesOf(const DataStore& loaded, const QMap<QString, QString>& reasons) const;

    // The root, or a std::runtime_error for an operation that needs one.
    const DataStorePtr& requireRoot() const;
    QString className() const;
    DataStorePtr constructLike(const DataStore& store);

    DataStorePtr m_root;
    VersionHandlerPtr m_versionHandler;
    validators_list_t m_validators;
    UndoStackPtr m_undoStack;
    bool m_undoEnabled = true;
    std::map<const QObject*, std::weak_ptr<DataStore>> m_stores;
    // Kept only while deserialize reads.
    std::optional<std::vector<sUnreadNote>> m_unreadNotes;
};

class silencer
{
public:
    explicit silencer(Document* document);
    ~silencer();

    silencer(const silencer&) = delete;
    silencer& operator=(const silencer&) = delete;

private:
    Document* m_document;
    bool m_savedUndoEnabled;
};

class grouper
{
public:
    explicit grouper(const UndoStackPtr& stack);
    ~grouper();

    grouper(const grouper&) = delete;
    grouper& operator=(const grouper&) = delete;

private:
    QWeakPointer<QUndoStack> m_stack;
};

} // namespace toolbox::qt::model
