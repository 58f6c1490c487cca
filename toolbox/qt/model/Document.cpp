/*
 * Keeps one tree of stores behind a root and swaps that root as a unit: loading and a fresh reset
 * build a complete new root first and then pass it to setRoot, which records the change for undo.
 * The construct methods make stores through the meta system and enter them in a weak registry that
 * turns plain pointers back into shared ones. A root must be set before saving, loading, resetting
 * or cloning. Two small guard types restore the undo flag and close undo macros when they are
 * destroyed.
 */
#include "toolbox/qt/model/Document.h"

#include "toolbox/error/exception.h"
#include "toolbox/logger/log.h"
#include "toolbox/qt/model/CommandDocumentChangeModel.h"
#include "toolbox/qt/model/access_point.h"
#include "toolbox/qt/model/serializer/ISerializer.h"

#include <QMetaType>
#include <QQmlEngine>
#include <QScopeGuard>

#include <stdexcept>

namespace toolbox::qt::model {

Document::Document(VersionHandlerPtr versionHandler, const validators_list_t& validators, UndoStackPtr undoStack)
    : m_versionHandler(std::move(versionHandler))
    , m_validators(validators)
    , m_undoStack(std::move(undoStack))
{
}

Document::~Document()
{
    disconnect();
    m_stores.clear();
    // Released while m_stores still exists, because a dying store's destroyed signal calls
    // unregisterStore, which erases from that map.
    m_root.reset();
}

void Document::setRoot(const DataStorePtr& root)
{
    if (!root)
        throw error::exception("Document root object can not be null.", false);
    if (root == m_root)
        return;

    const DataStorePtr old = m_root;
    if (old)
        disconnect(old.get(), &DataStore::modelChanged, this, &Document::documentChanged);
    m_root = root;
    connect(root.get(), &DataStore::modelChanged, this, &Document::documentChanged, Qt::DirectConnection);
    // QUndoStack::push runs the command's redo at once, and m_root is already the new root by
    // then. A first root has no predecessor and records no step.
    if (old && isUndoEnabled())
        m_undoStack->push(new CommandDocumentChangeModel(this, old, root));

    emit modelObjectChanged();
    emit documentChanged();
}

const DataStorePtr& Document::requireRoot() const
{
    if (!m_root)
        throw std::runtime_error("The document has no root.");
    return m_root;
}

QString Document::className() const
{
    return QString::fromLatin1(metaObject()->className());
}

DataStorePtr Document::constructLike(const DataStore& store)
{
    return construct(QString::fromLatin1(store.metaObject()->className()));
}

void Document::serialize(const std::shared_ptr<serializer::ISerializer>& serializer, QIODevice* device) const
{
    if (!m_versionHandler)
        throw std::runtime_error("VersionHandler can not be null.");
    const QVariantMap map{
        {QStringLiteral("type"), className()},
        {QStringLiteral("version"), m_versionHandler->currentVersion()},
        {QStringLiteral("root"), requireRoot()->serialize()},
    };
    serializer->save(map, device);
    emit documentSerialized();
}

UnreadProperties Document::deserialize(const std::shared_ptr<serializer::ISerializer>& serializer, QIODevice* device)
{
    const DataStorePtr& current = requireRoot();
    const QVariantMap map = serializer->load(device);
    const QString storedType = map.value(QStringLiteral("type")).toString();
    if (storedType != className()) {
        const QString text = "Document loading failed due to type mismatch, loading '" + className() +
                             "' with data from '" + storedType + "'";
        throw error::exception(text.toUtf8().constData(), false);
    }

    // The new root is read before the undo group opens, so that a failure
    // leaves the root, the undo stack and its groups as they were.
    const DataStorePtr loaded = constructLike(*current);
    m_unreadNotes.emplace();
    // Ends note taking on an exception too, and lets go of the stores that the notes hold.
    const auto forgetNotes = qScopeGuard([this] { m_unreadNotes.reset(); });
    loaded->deserialize(map.value(QStringLiteral("root")).toMap(), false);
    const UnreadProperties unread = unreadPropertiesOf(*loaded, serializer->unreadableValues());

    grouperPtr group;
    if (isUndoEnabled())
        group = guardedUndoGrouping(QString::fromLatin1(QT_TRANSLATE_NOOP("Undo", "Document loading")));
    setRoot(loaded);
    // Closes this macro before the signal goes out, so listeners do not run inside it.
    group.reset();
    emit documentDeserialized();
    return unread;
}

void Document::noteUnreadProperty(const DataStore& store, const QString& name, const QString& reason)
{
    if (!m_unreadNotes)
        return;
    // Held, so that the note's store is not another made later at its address.
    if (DataStorePtr held = smartPtrFor(&store))
        m_unreadNotes->push_back({std::move(held), name, reason});
}

UnreadProperties Document::unreadPropertiesOf(const DataStore& loaded, const QMap<QString, QString>& reasons) const
{
    UnreadProperties unread;
    for (const sUnreadNote& note : *m_unreadNotes) {
        const access_point traced = access_point::traceKeyPath(note.store.get(), note.name);
        // A store read and then dropped, a list's item replaced, is no part of the document.
        if (traced.store() != &loaded)
            continue;
        QString reason = note.reason;
        // The document map keeps the root's data under "root", so a property with the key "a.b" is
        // looked up as "root.a.b". A reason given by the store itself takes precedence.
        if (reason.isEmpty())
            reason = reasons.value(QStringLiteral("root.") + traced.key(), QStringLiteral("no value"));
        unread.append({traced.key(), reason});
    }
    return unread;
}

void Document::reset(bool fresh)
{
    const DataStorePtr& root = requireRoot();
    if (fresh) {
        setRoot(constructLike(*root));
        return;
    }
    if (!m_undoStack) {
        root->resetToDefault();
        return;
    }
    // Opened even while undo is off, unlike beginUndoGrouping.
    m_undoStack->beginMacro(QString::fromLatin1(QT_TRANSLATE_NOOP("Undo", "Reset")));
    // The guard only closes a macro, so beginMacro has to come first; it then also ends the macro
    // if resetToDefault throws.
    const grouper closer(m_undoStack);
    root->resetToDefault();
}

void Document::validate()
{
    if (m_validators.isEmpty())
        return;
    DataStore::submodels_t stores;
    requireRoot()->enumerateSubmodels(stores, true);
    for (const DataStorePtr& store : stores) {
        for (const auto& validator : m_validators)
            validator->validateStore(store);
    }
}

Document* Document::cloneAsRawPtr(QSharedPointer<QUndoStack> undoStack) const
{
    const DataStorePtr& root = requireRoot();
    // Constructors are matched by argument type names. A subclass taking only the undo stack is
    // made here; a class with Document's own signature gives null and falls to the three-argument
    // call.
    QObject* object = metaObject()->newInstance(Q_ARG(toolbox::qt::model::UndoStackPtr, undoStack));
    if (!object) {
        object = metaObject()->newInstance(Q_ARG(toolbox::qt::model::VersionHandlerPtr, m_versionHandler),
                                           Q_ARG(toolbox::qt::model::Document::validators_list_t, m_validators),
                                           Q_ARG(toolbox::qt::model::UndoStackPtr, undoStack));
    }
    std::unique_ptr<Document> clone(qobject_cast<Document*>(object));
    if (!clone) {
        delete object;
        throw error::exception("Document construction failed.", true);
    }
    const DataStorePtr copy = clone->constructLike(*root);
    {
        // Keeps the reading of the copy off the clone's new undo stack.
        const silencerPtr quiet = clone->silencer();
        copy->deserialize(root->serialize(), false);
    }
    // Installed directly: a clone starts without signals or an undo step.
    clone->m_root = copy;
    return clone.release();
}

DataStore* Document::modelRaw()
{
    // Stops the QML engine from garbage-collecting an object that shared pointers own.
    if (m_root)
        QQmlEngine::setObjectOwnership(m_root.get(), QQmlEngine::CppOwnership);
    return m_root.get();
}

DataStorePtr Document::construct(const QString& className)
{
    // The meta type is looked up as a pointer, class X as "X*", so that pointer type must be
    // registered beforehand.
    const QByteArray typeName = (className + QLatin1Char('*')).toLatin1();
    const int metaTypeId = QMetaType::type(typeName.constData());
    if (metaTypeId == QMetaType::UnknownType)
        throw error::exception((typeName.toStdString() + " is unknown to the meta system.").c_str(), true);
    return construct(metaTypeId);
}

DataStorePtr Document::construct(int metaTypeId)
{
    const QMetaObject* meta = QMetaType::metaObjectForType(metaTypeId);
    if (!meta)
        throw error::exception("Can not retrieve QMetaObject for given type.", true);
    QObject* object = meta->newInstance(Q_ARG(toolbox::qt::model::Document*, this));
    auto* store = qobject_cast<DataStore*>(object);
    if (!store) {
        delete object;
        throw error::exception("Object construction failed.", true);
    }
    // Owned before registration, so an exception from registerStore frees the store.
    const DataStorePtr owned(store);
    registerStore(owned);
    return owned;
}

void Document::registerStore(const DataStorePtr& store)
{
    if (m_stores.count(store.get()))
        return;
    // Entered before registered() runs, so smartPtrFor already finds the store from inside that
    // call. The weak pointer does not keep it alive.
    m_stores.emplace(store.get(), store);
    connect(store.get(), &QObject::destroyed, this, &Document::unregisterStore);
    store->registered();
}

void Document::unregisterStore(QObject* obj)
{
    // QObject emits destroyed from its own destructor, when the DataStore part is already gone, so
    // the address serves only as a key.
    m_stores.erase(obj);
}

DataStorePtr Document::smartPtrFor(const DataStore* store) const
{
    const auto found = m_stores.find(store);
    // Empty for a store that is not registered and for one whose last shared pointer is gone.
    return found == m_stores.end() ? DataStorePtr() : found->second.lock();
}

bool Document::isUndoEnabled() const
{
    return m_undoStack && m_undoEnabled;
}

void Document::beginUndoGrouping(const QString& text)
{
    if (!isUndoEnabled()) {
        const char* const refusal = "Can not group undo stack while undo stacking is disabled.";
        logger::error() << refusal;
        throw std::runtime_error(refusal);
    }
    m_undoStack->beginMacro(text);
}

void Document::endUndoGrouping()
{
    // Takes no notice of m_undoEnabled, so a group begun before undo was switched off can still be
    // closed.
    if (m_undoStack)
        m_undoStack->endMacro();
}

grouperPtr Document::guardedUndoGrouping(const QString& text)
{
    beginUndoGrouping(text);
    return std::make_shared<grouper>(m_undoStack);
}

silencerPtr Document::silencer()
{
    return std::make_shared<model::silencer>(this);
}

// Silencers nest if they end in reverse order: with undo on, the outer one saves true and the
// inner one false, so undo returns only with the outer one. The document must outlive them.
silencer::silencer(Document* document)
    : m_document(document)
    , m_savedUndoEnabled(document->isUndoEnabled())
{
    m_document->m_undoEnabled = false;
}

silencer::~silencer()
{
    m_document->m_undoEnabled = m_savedUndoEnabled;
}

grouper::grouper(const UndoStackPtr& stack)
    : m_stack(stack)
{
}

grouper::~grouper()
{
    // The weak reference neither prolongs the stack's life nor touches a stack that has already
    // gone.
    if (const UndoStackPtr stack = m_stack.toStrongRef())
        stack->endMacro();
}

} // namespace toolbox::qt::model
