/*
 * Keeps a store's values in a table of registered properties. A write through set_dataProperty()
 * goes to assignProperty(), which converts, clamps and stores the value and records an undo
 * command; dataPropertyUpdated() then signals the change and carries it up through the holders in
 * m_roots. A property must be registered before it is read or written. Child stores hang below
 * Submodel properties and know their holders through addRoot() and removeRoot(); both notification
 * and the check for silence climb these links. Serialization walks the same table, and
 * m_deserializing keeps a store from recording undo while it reads.
 */
#include "toolbox/qt/model/DataStore.h"

#include "toolbox/error/event.h"
#include "toolbox/error/exception.h"
#include "toolbox/logger/log.h"
#include "toolbox/qt/model/CommandChangeAttribute.h"
#include "toolbox/qt/model/CommandChangeSubmodel.h"
#include "toolbox/qt/model/Document.h"
#include "toolbox/qt/model/access_point.h"
#include "toolbox/units/multi_unit.h"

#include <QMetaProperty>

#include <cmath>
#include <stdexcept>

namespace toolbox::qt::model {

namespace {

void registerStoreMetaTypes()
{
    qRegisterMetaType<DataStore*>();
    qRegisterMetaType<DataStorePtr>();
    qRegisterMetaType<DataStoreConstPtr>();
    // Variant equality of stores is identity of the objects.
    QMetaType::registerComparators<DataStorePtr>();
    QMetaType::registerComparators<DataStoreConstPtr>();
}

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// QVariant's operator< is deprecated in Qt, so its use is confined to this function and the
// warning is silenced only here.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
bool orderedBelow(const QVariant& a, const QVariant& b)
{
    return a < b;
}
QT_WARNING_POP

bool holdsUnclampableType(const QVariant& value)
{
    // clamp() passes the property's default here, so a range registered for one of these types has
    // no effect.
    switch (value.userType()) {
    case QMetaType::QString:
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// Clamps a length held by the variant, if it holds one of type Length; a
// bound that converts to an empty length is ignored.
template <typename Length>
void clampLength(QVariant& value, const QVariant& minimum, const QVariant& maximum)
{
    // The type must match exactly, which lets clamp() call this for both length types in turn: the
    // one not held leaves the value alone. The upper bound is tested against the value already
    // raised, so it wins if the bounds cross.
    if (value.userType() != qMetaTypeId<Length>() || value.value<Length>().isEmpty())
        return;
    const Length lower = minimum.value<Length>();
    if (!lower.isEmpty() && value.value<Length>() < lower)
        value = QVariant::fromValue(lower);
    const Length upper = maximum.value<Length>();
    if (!upper.isEmpty() && upper < value.value<Length>())
        value = QVariant::fromValue(upper);
}

// A NaN orders neither below nor above any bound, so it would pass any range.
bool holdsNotANumber(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Double:
        return std::isnan(value.toDouble());
    case QMetaType::Float:
        return std::isnan(value.toFloat());
    default:
        return false;
    }
}

bool holdsLength(const QVariant& value)
{
    return value.userType() == qMetaTypeId<paper::multi_t>() || value.userType() == qMetaTypeId<paper::universal_t>();
}

bool holdsEmptyLength(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<paper::multi_t>())
        return value.value<paper::multi_t>().isEmpty();
    if (value.userType() == qMetaTypeId<paper::universal_t>())
        return value.value<paper::universal_t>().isEmpty();
    return false;
}

// Equality that takes two NaN for the same value.
bool sameValue(const QVariant& a, const QVariant& b)
{
    return a == b || (holdsNotANumber(a) && holdsNotANumber(b));
}

// Restores the deserializing flag however deserialize ends.
class deserializing_scope
{
public:
    explicit deserializing_scope(bool& flag)
        : m_flag(flag)
        , m_saved(flag)
    {
        m_flag = true;
    }
    ~deserializing_scope() { m_flag = m_saved; }

private:
    bool& m_flag;
    // The previous state rather than false, so that a nested deserialize() of the same store
    // leaves the flag set for the outer one.
    bool m_saved;
};

} // namespace

DataStorePtr storeIn(const QVariant& value)
{
    // No conversion is tried: a variant of another type gives an empty pointer, which callers take
    // as "no child".
    return value.userType() == qMetaTypeId<DataStorePtr>() ? value.value<DataStorePtr>() : DataStorePtr();
}

DataStore::DataStore(Document* doc)
    : m_document(doc)
{
    // The initializer of the static runs once, when the first store is built, and so before a
    // store registers its properties.
    static const bool typesRegistered = (registerStoreMetaTypes(), true);
    Q_UNUSED(typesRegistered)
}

DataStore::~DataStore() = default;

void DataStore::registered()
{
}

bool DataStore::hasDataProperty(const QString& name) const
{
    return m_properties.count(name) != 0;
}

const DataStore::sDataPropertyInfo& DataStore::get_dataPropertyInfo(const QString& name) const
{
    const auto found = m_properties.find(name);
    if (found == m_properties.end()) {
        logger::error() << name << " - data property not found.";
        throw error::exception(utf8("Data property not found: " + name).c_str(), false);
    }
    return found->second;
}

DataStore::sDataPropertyInfo& DataStore::writableInfo(const QString& name)
{
    // The entry belongs to this non-const store, so the const added by the shared lookup can be
    // cast away. An unknown name throws in that lookup.
    return const_cast<sDataPropertyInfo&>(get_dataPropertyInfo(name));
}

const QVariant& DataStore::get_dataProperty(const QString& name) const
{
    // Refers into the table, so a later write to the property changes what the caller sees; copy
    // it to keep the old value.
    return get_dataPropertyInfo(name).value;
}

bool DataStore::getBool(const QString& name) const
{
    return get_dataProperty(name).toBool();
}

void DataStore::set_dataProperty(const QString& name, const QVariant& value)
{
    const auto found = m_properties.find(name);
    if (found == m_properties.end()) {
        const QString text = "Can not assign property " + name + " since it has never been registered.";
        logger::error() << text;
        throw std::runtime_error(utf8(text));
    }
    // A Value that ends up equal to the stored one gives no signal, while a Submodel write signals
    // even for the same child.
    if (assignProperty(name, found->second, value))
        dataPropertyUpdated(name);
}

void DataStore::setDataPropertyParticipation(const QString& name, std::uint8_t participation)
{
    const auto found = m_properties.find(name);
    if (found == m_properties.end())
        throw std::runtime_error(utf8("Data property " + name + " has not been registered."));
    // Replaces the whole mask: a flag that is not passed is switched off.
    found->second.participation = participation;
}

void DataStore::setDataPropertyUndoBehaviour(const QString& name, eUndoBehaviour behaviour)
{
    const auto found = m_properties.find(name);
    if (found == m_properties.end())
        throw std::runtime_error(utf8("Data property " + name + " has not been registered."));
    found->second.undoBehaviour = behaviour;
}

void DataStore::registerDataProperty(const char* name, const QVariant& defaultValue, const QVariant& minimum,
                                     const QVariant& maximum, ePropertyType type)
{
    const QString key = QString::fromUtf8(name);
    if (hasDataProperty(key))
        throw std::runtime_error(utf8("Data property " + key + " is being registered for the second time."));

    sDataPropertyInfo info;
    info.defaultValue = defaultValue;
    info.minimum = minimum;
    info.maximum = maximum;
    info.value = defaultValue;
    info.type = type;
    // The default fixes the property's type, and later values are converted to it. declaredType
    // starts out the same and changes only if the class declares a Qt property of this name.
    info.valueType = defaultValue.userType();
    info.declaredType = info.valueType;
    registerDeclaredType(key, info);

    m_properties.emplace(key, info);
    // A default child does not pass through assignSubmodel(), so it is linked to its holder here.
    if (type == Submodel) {
        if (const DataStorePtr child = storeIn(defaultValue))
            child->addRoot(this);
    }
}

void DataStore::registerDeclaredType(const QString& name, sDataPropertyInfo& info)
{
    // Only the class running its constructor: its meta-object is the current one.
    const QMetaObject* meta = metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (name != QLatin1String(property.name()))
            continue;
        // deserializeProperty() hands this type to construct() when a child is empty; the
        // default's DataStorePtr alone would not tell which store class to build.
        info.declaredType = property.userType();
        if (info.declaredType == QMetaType::UnknownType)
            throw error::exception((std::string(property.typeName()) + " is unknown to the meta system.").c_str(),
                                   true);
    }
}

bool DataStore::assignProperty(const QString& name, sDataPropertyInfo& info, const QVariant& value)
{
    switch (info.type) {
    case Value:
        // The wrong-type report names this operation as its caller.
        return assignValue(name, info, value, TOOLBOX_CALLER);
    case Submodel:
        return assignSubmodel(name, info, value);
    }
    return false;
}

bool DataStore::assignValue(const QString& name, sDataPropertyInfo& info, const QVariant& value,
                            const error::caller& where)
{
    // Copied, because the undo command needs the old value after info.value is overwritten.
    const QVariant old = info.value;
    // Works on a copy, since a failed convert() clears the variant while the report still has to
    // show what was given.
    QVariant converted = value;
    // Every custom type shares one QVariant::type(); only the user type tells them apart.
    if (converted.userType() != old.userType()) {
        // For a property holding an int, the text "12" becomes 12, while "abc" fails and leads to
        // the default. A converter that throws counts as a failure too.
        bool convertible = false;
        try {
            convertible = converted.convert(old.userType());
        } catch (const std::exception&) {
            convertible = false;
        }
        if (!convertible) {
            const std::string text = utf8("Provided QVariant is of the wrong type: " + name + " = " + old.toString() +
                                          " -> " + value.toString());
            error::report(text, text, where, error::event::show | error::event::warning);
            if (m_deserializing)
                noteUnread(name,
                           QStringLiteral("'%1' is no %2").arg(value.toString(), QString::fromLatin1(old.typeName())));
            // A value of the wrong type does not leave the property as it was: the default takes
            // its place and goes through the same range check and undo recording below.
            converted = info.defaultValue;
        }
    }

    // Kept for the report, because the next call may alter converted. With a range of 0 to 10 and
    // 10 stored, a given 15 is clamped to 10: nothing changes, yet while reading a file the
    // difference from 15 is still reported.
    const QVariant given = converted;
    const bool changed = valueShouldReplaceValue(converted, info, name);
    // A value read from a file that had to be brought into range is the file's
    // fault; said now, it does not surprise later as a sheet of another size.
    // A length without a figure is a value the file does not hold (an upgraded
    // old preset leaves one for a setting it lacked): it takes the default unsaid.
    if (m_deserializing && !given.isNull() && !holdsEmptyLength(given) && !sameValue(given, converted)) {
        const std::string text =
            utf8("Provided value is out of range: " + name + " = " + given.toString() + " -> " + converted.toString());
        error::report(text, text, where, error::event::show | error::event::warning);
    }
    if (changed) {
        info.value = converted;
        // The new value is stored before the command is pushed, since the redo that comes with the
        // push does nothing.
        if (recordsUndoFor(info)) {
            // The factory is called, if at all, before registerUndoAction() returns, so it may
            // capture locals by reference.
            registerUndoAction(name, [&old, &converted](const access_point& target) -> CommandModel* {
                return new CommandChangeAttribute(target.store(), target.key(), old, converted);
            });
        }
    }
    return changed;
}

bool DataStore::assignSubmodel(const QString& name, sDataPropertyInfo& info, const QVariant& value)
{
    const DataStorePtr oldStore = storeIn(info.value);
    // A value that holds no DataStorePtr empties the property.
    const DataStorePtr newStore = storeIn(value);
    // The old child is released before the new one is linked: if both are the same store, the
    // reverse order would leave it without this holder.
    if (oldStore)
        oldStore->removeRoot(this);
    if (newStore)
        newStore->addRoot(this);
    info.value = QVariant::fromValue(newStore);
    if (recordsUndoFor(info)) {
        registerUndoAction(name, [&oldStore, &newStore](const access_point& target) -> CommandModel* {
            return new CommandChangeSubmodel(target.store(), target.key(), oldStore, newStore);
        });
    }
    return true;
}

bool DataStore::recordsUndoFor(const sDataPropertyInfo& info) const
{
    // Two switches have to agree: no silence inherited from the holders, and the property's own
    // undo flag.
    return !isSilent() && (info.participation & participatesInUndo);
}

bool DataStore::valueShouldReplaceValue(QVariant& value, const sDataPropertyInfo& info, const QString& /*name*/)
{
    // The caller's value is replaced by the clamped one, so what assignValue() stores and records
    // is in range; an override that returns early, as Blob's does, skips this step.
    value = clamp(value, info.defaultValue, info.minimum, info.maximum);
    return value != info.value;
}

QVariant DataStore::clamp(const QVariant& value, const QVariant& defaultValue, const QVariant& minimum,
                          const QVariant& maximum)
{
    // In a text property a null string is ordinary empty text and stays; elsewhere null stands for
    // "no value" and takes the default.
    if (value.isNull() && defaultValue.userType() != QMetaType::QString)
        return defaultValue;
    // Both bounds are needed: with only one of them valid, the property is not clamped at all.
    if (!minimum.isValid() || !maximum.isValid() || holdsUnclampableType(defaultValue))
        return value;
    // A file's length without a figure, as a NaN reads, has no place in the
    // range either; a length cleared by other means stays as it is.
    if (holdsNotANumber(value) || (m_deserializing && holdsEmptyLength(value) && !holdsEmptyLength(defaultValue)))
        return defaultValue;
    if (holdsLength(value)) {
        QVariant clamped = value;
        clampLength<paper::multi_t>(clamped, minimum, maximum);
        clampLength<paper::universal_t>(clamped, minimum, maximum);
        return clamped;
    }
    // Bounds are inclusive: with 0 to 10, -3 gives 0, 15 gives 10, and 10 stays. The bound itself
    // is returned and then stored, so it should be registered in the property's own type.
    if (orderedBelow(value, minimum))
        return minimum;
    if (orderedBelow(maximum, value))
        return maximum;
    return value;
}

void DataStore::registerUndoAction(const QString& name, const command_factory_t& factory)
{
    // An active silencer, a file being read and a store without a document or stack all end here,
    // before the factory builds a command.
    if (m_deserializing || !m_document || !m_document->isUndoEnabled() || !m_document->undoStack())
        return;
    // The command is given the store and key of the traced target instead of this store and name,
    // so that it can find the property again after a store in between was replaced.
    const access_point target = access_point::traceKeyPath(this, name);
    CommandModel* command = factory(target);
    if (!command)
        return;
    const auto found = m_properties.find(name);
    // Has to be set before the push, which tries at once to merge the command into the one on top
    // of the stack. An empty or unregistered name gives a command that does not merge.
    command->setCanMerge(!name.isEmpty() && found != m_properties.end() && found->second.undoBehaviour == Merge);
    // The stack takes ownership and may delete the command right away after a merge, so it must
    // not be used after this line.
    m_document->undoStack()->push(command);
}

void DataStore::dataPropertyUpdated(const QString& name)
{
    emit dataPropertyChanged(this, name);
    // The property's own signal is found by name: "data" gives "dataChanged", as Blob declares it.
    // It must take no arguments, since none are passed.
    const QByteArray signal = (name + QStringLiteral("Changed")).toLatin1();
    QMetaObject::invokeMethod(this, signal.constData(), Qt::AutoConnection);
    notifyUpdated();
}

void DataStore::notifyUpdated()
{
    // Iterates over a copy, because a handler may add or remove holders meanwhile. Holders emit
    // before this store does, and one that is reached by two paths emits twice.
    const roots_t holders = m_roots;
    for (DataStore* holder : holders)
        holder->notifyUpdated();
    emit modelChanged();
}

void DataStore::resetToDefault()
{
    // The names are collected first, so that no iterator into the table is held while the resets
    // run signal handlers.
    QStringList names;
    for (const auto& entry : m_properties)
        names.append(entry.first);
    for (const QString& name : names)
        resetProperty(name);
}

void DataStore::resetProperty(const QString& name)
{
    sDataPropertyInfo& info = writableInfo(name);
    const QVariant defaultValue = info.defaultValue;
    if (info.type == Value) {
        if (assignProperty(name, info, defaultValue))
            dataPropertyUpdated(name);
        return;
    }
    if (info.type != Submodel)
        return;

    // If there is both a current and a default child, the current object stays in place and is
    // reset inside, so pointers to it remain valid. If there is neither, nothing happens. If only
    // one exists, the default is assigned, which either installs the default child or empties the
    // property.
    const DataStorePtr current = storeIn(info.value);
    const DataStorePtr initial = storeIn(defaultValue);
    if (current && initial) {
        current->resetToDefault();
        return;
    }
    if (!current && !initial)
        return;
    if (assignProperty(name, info, defaultValue))
        dataPropertyUpdated(name);
    // The default child is one shared object and not a fresh copy, so it may still carry edits
    // from earlier use.
    if (const DataStorePtr assigned = storeIn(info.value))
        assigned->resetToDefault();
}

QVariantMap DataStore::serialize() const
{
    QVariantMap map;
    for (const auto& [name, info] : m_properties) {
        if (info.participation & participatesInSerialization)
            map.insert(name, serializeProperty(name, info));
    }
    // Inserted last, so it overrides a property of the same name; deserialize() compares it with
    // the class name of the reading store.
    map.insert(QStringLiteral("model_type"), QString::fromLatin1(metaObject()->className()));
    return map;
}

QVariant DataStore::serializeProperty(const QString& /*name*/, const sDataPropertyInfo& info) const
{
    switch (info.type) {
    case Value:
        return info.value;
    case Submodel:
        if (const DataStorePtr child = storeIn(info.value))
            return child->serialize();
        // An invalid variant marks an empty child, and deserializeProperty() turns it back into an
        // empty pointer.
        return {};
    }
    throw error::exception("Unknown property type", true);
}

void DataStore::deserialize(const QVariantMap& map, bool resetFirst)
{
    // Set before the reset, so that this store records undo steps neither for its own properties
    // being reset nor for the values read.
    const deserializing_scope scope(m_deserializing);
    if (resetFirst)
        resetToDefault();

    const QString className = QString::fromLatin1(metaObject()->className());
    const auto modelType = map.find(QStringLiteral("model_type"));
    // A map without a type entry is accepted. A wrong type throws before any value is read, but
    // after the reset if one was asked for.
    if (modelType != map.end() && modelType->toString() != className) {
        const QString text = QStringLiteral("Can not convert models while reading, this should be handled by "
                                            "version upgrader. Expected model '%1', got '%2'")
                                 .arg(className, modelType->toString());
        throw error::exception(utf8(text).c_str(), true);
    }

    // Entries without a registered property are skipped. A property missing from the map keeps its
    // value, which is the default if the store was reset first.
    for (auto entry = map.begin(); entry != map.end(); ++entry) {
        const auto found = m_properties.find(entry.key());
        if (found == m_properties.end())
            continue;
        sDataPropertyInfo& info = found->second;
        // For a child store an invalid entry means "no child" and goes on to
        // deserializeProperty(). For a plain value it means unreadable data, so the default is
        // set.
        if (!entry->isValid() && info.valueType != qMetaTypeId<DataStorePtr>()) {
            // The file's log alone: the reader of the document tells the user.
            logger::log::instance().stream(logger::logstream::error, logger::logstream::file)
                << "Got invalid data for property " << entry.key();
            // A default that is no value is stored as none: nothing was lost.
            if (info.defaultValue.isValid())
                noteUnread(entry.key(), QString());
            set_dataProperty(entry.key(), info.defaultValue);
        } else {
            deserializeProperty(entry.key(), info, entry.value(), resetFirst);
        }
    }
    // Sent even if no value differed, so that listeners of this store and its holders see it once
    // more after the last entry is in.
    notifyUpdated();
}

void DataStore::noteUnread(const QString& name, const QString& reason) const
{
    if (m_document)
        m_document->noteUnreadProperty(*this, name, reason);
}

void DataStore::deserializeProperty(const QString& name, sDataPropertyInfo& info, const QVariant& value,
                                    bool resetFirst)
{
    switch (info.type) {
    case Value:
        set_dataProperty(name, value);
        return;
    case Submodel:
        if (!value.isValid()) {
            set_dataProperty(name, QVariant::fromValue(DataStorePtr()));
            return;
        }
        // An empty child is built by the document, so a store that reads one needs a document. An
        // existing child is kept and filled in place.
        if (!storeIn(info.value))
            set_dataProperty(name, QVariant::fromValue(m_document->construct(info.declaredType)));
        // Fetched from info again, since the line above may have just installed the child.
        storeIn(info.value)->deserialize(value.toMap(), resetFirst);
        return;
    }
}

QString DataStore::submodelName(const DataStore* child) const
{
    // If several properties hold the child, the first in table order is named; a store that is no
    // child gives an empty string.
    for (const auto& [name, info] : m_properties) {
        if (info.type == Submodel && storeIn(info.value).get() == child)
            return name;
    }
    return {};
}

void DataStore::enumerateSubmodels(submodels_t& out, bool recursive) const
{
    for (const auto& entry : m_properties) {
        const sDataPropertyInfo& info = entry.second;
        if (info.type != Submodel)
            continue;
        const DataStorePtr child = storeIn(info.value);
        if (!child)
            continue;
        // Descends only into a store newly added to the set, so a shared child is visited once and
        // a cycle ends. A store the caller has already put in is not entered.
        if (out.insert(child).second && recursive)
            child->enumerateSubmodels(out, true);
    }
}

DataStore* DataStore::root() const
{
    // A direct holder, not the top of the tree; with several, it is whichever the container yields
    // first.
    return m_roots.empty() ? nullptr : *m_roots.begin();
}

bool DataStore::addRoot(DataStore* parent)
{
    if (!m_roots.insert(parent).second)
        return false;
    // Drops the pointer as soon as the holder dies. removeRoot() leaves this connection in place,
    // so the unique flag prevents a second one when the same holder is added again.
    connect(parent, &QObject::destroyed, this, &DataStore::rootDestroyed,
            static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection));
    return true;
}

void DataStore::removeRoot(DataStore* parent)
{
    m_roots.erase(parent);
}

void DataStore::rootDestroyed(QObject* object)
{
    for (auto holder = m_roots.begin(); holder != m_roots.end(); ++holder) {
        // destroyed() is emitted from the QObject destructor, when the DataStore part is already
        // gone, so the holder is only matched by address. One that was removed earlier is not
        // found, and nothing happens.
        if (static_cast<QObject*>(*holder) == object) {
            m_roots.erase(holder);
            return;
        }
    }
}

DataStorePtr DataStore::asSmartPtr()
{
    // The document is asked because a new shared pointer made from this would become a second,
    // independent owner.
    return m_document ? m_document->smartPtrFor(this) : DataStorePtr();
}

DataStoreConstPtr DataStore::asSmartPtr() const
{
    return m_document ? m_document->smartPtrFor(this) : DataStoreConstPtr();
}

bool DataStore::isSilent() const
{
    // A store without holders is the top of its tree and does record. Otherwise all holders must
    // call it silent; a single one that records is enough to keep undo on.
    if (m_roots.empty())
        return false;
    for (const DataStore* holder : m_roots) {
        if (!holder->submodelIsSilent(this))
            return false;
    }
    return true;
}

bool DataStore::submodelIsSilent(const DataStore* child) const
{
    // Climbs by calling isSilent() on this holder, so silence covers whole subtrees: if a property
    // without undo holds A, and A holds B only, then both A and B are silent.
    if (isSilent())
        return true;
    for (const auto& entry : m_properties) {
        const sDataPropertyInfo& info = entry.second;
        if (info.type == Submodel && !(info.participation & participatesInUndo) && storeIn(info.value).get() == child)
            return true;
    }
    return false;
}

void DataStore::blobAction(const QString& text, const std::function<void()>& action)
{
    // Writes made while this store reads are not recorded, so an undo group around them is
    // refused.
    if (m_deserializing)
        throw error::exception("DataStore::blobAction can not be used while de-serializing.", false);
    // With recording off there is nothing to group, so the action runs by itself.
    if (!m_document || !m_document->isUndoEnabled()) {
        action();
        return;
    }
    // The macro is closed on every path: an open one would swallow every later undo step.
    const grouperPtr group = m_document->guardedUndoGrouping(text);
    action();
}

} // namespace toolbox::qt::model
