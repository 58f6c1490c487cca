#include "toolbox/qt/model/Document.h"

#include "toolbox/error/exception.h"
#include "toolbox/logger/log.h"
#include "toolbox/qt/model/CommandDocumentChangeModel.h"

#include <QMetaType>
#include <QQmlEngine>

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
    if (old && isUndoEnabled())
        m_undoStack->push(new CommandDocumentChangeModel(this, old, root));

    emit modelObjectChanged();
    emit documentChanged();
}

DataStore* Document::modelRaw()
{
    if (m_root)
        QQmlEngine::setObjectOwnership(m_root.get(), QQmlEngine::CppOwnership);
    return m_root.get();
}

DataStorePtr Document::construct(const QString& className)
{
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
    const DataStorePtr owned(store);
    registerStore(owned);
    return owned;
}

void Document::registerStore(const DataStorePtr& store)
{
    if (m_stores.count(store.get()))
        return;
    m_stores.emplace(store.get(), store);
    connect(store.get(), &QObject::destroyed, this, &Document::unregisterStore);
    store->registered();
}

void Document::unregisterStore(QObject* obj)
{
    m_stores.erase(obj);
}

DataStorePtr Document::smartPtrFor(const DataStore* store) const
{
    const auto found = m_stores.find(store);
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
    if (const UndoStackPtr stack = m_stack.toStrongRef())
        stack->endMacro();
}

} // namespace toolbox::qt::model
