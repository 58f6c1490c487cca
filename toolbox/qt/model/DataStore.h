#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace toolbox::error {
struct caller;
}

namespace toolbox::qt::model {

class Document;
class DataStore;
class CommandModel;
class access_point;

using DataStorePtr = std::shared_ptr<DataStore>;
using DataStoreConstPtr = std::shared_ptr<const DataStore>;

// A QObject with a registry of named, typed data properties. Every write goes
// through set_dataProperty: conversion to the registered type, clamping,
// comparison, storing, an undo command, then the change announcements.
//
// Concrete store classes declare an invokable constructor whose single
// argument is spelt `toolbox::qt::model::Document* doc` in full: stores are
// created by class name, and the constructor is matched by that spelling.
class DataStore : public QObject
{
    Q_OBJECT

public:
    enum ePropertyType : std::int32_t { Value = 0, Submodel = 1 };
    enum eUndoBehaviour : std::int32_t { Separate = 0, Merge = 1 };

    // Bits of sDataPropertyInfo::participation.
    static constexpr std::uint8_t participatesInSerialization = 1;
    static constexpr std::uint8_t participatesInUndo = 2;

    struct sDataPropertyInfo
    {
        int valueType = 0;
        int declaredType = 0;
        QVariant defaultValue;
        QVariant minimum;
        QVariant maximum;
        QVariant value;
        ePropertyType type = Value;
        eUndoBehaviour undoBehaviour = Separate;
        std::uint8_t participation = participatesInSerialization | participatesInUndo;
    };

    using roots_t = std::set<DataStore*>;
    using submodels_t = std::set<DataStorePtr>;
    using command_factory_t = std::function<CommandModel*(const access_point& target)>;

    Q_INVOKABLE explicit DataStore(toolbox::qt::model::Document* doc);
    ~DataStore() override;

    Document* document() const { return m_document; }

    bool hasDataProperty(const QString& name) const;
    const sDataPropertyInfo& get_dataPropertyInfo(const QString& name) const;
    const QVariant& get_dataProperty(const QString& name) const;
    bool getBool(const QString& name) const;
    void set_dataProperty(const QString& name, const QVariant& value);

    void setDataPropertyParticipation(const QString& name, std::uint8_t participation);
    void setDataPropertyUndoBehaviour(const QString& name, eUndoBehaviour behaviour);

    virtual void resetProperty(const QString& name);
    virtual void resetToDefault();

    virtual QVariantMap serialize() const;
    virtual void deserialize(const QVariantMap& map, bool resetFirst);
    bool isDeserializing() const { return m_deserializing; }

    // Notifies every holder up to the topmost, then emits modelChanged.
    virtual void notifyUpdated();

    virtual QString submodelName(const DataStore* child) const;
    virtual void enumerateSubmodels(submodels_t& out, bool recursive) const;

    DataStore* root() const;
    roots_t roots() const { return m_roots; }
    bool addRoot(DataStore* parent);
    void removeRoot(DataStore* parent);

    DataStorePtr asSmartPtr();
    DataStoreConstPtr asSmartPtr() const;

    bool isSilent() const;
    bool submodelIsSilent(const DataStore* child) const;

    // Runs the action as one undo step named by the text.
    void blobAction(const QString& text, const std::function<void()>& action);

    static QVariant boundNone() { return QVariant(); }

signals:
    void modelChanged();
    void dataPropertyChanged(toolbox::qt::model::DataStore* object, const QString& propertyName);

protected:
    friend class Document;

    // Called once the document holds this store under a shared pointer.
    virtual void registered();

    virtual bool valueShouldReplaceValue(QVariant& value, const sDataPropertyInfo& info, const QString& name);
    virtual QVariant clamp(const QVariant& value, const QVariant& defaultValue, const QVariant& minimum,
                           const QVariant& maximum);
    virtual void dataPropertyUpdated(const QString& name);
    virtual void registerUndoAction(const QString& name, const command_factory_t& factory);
    virtual void registerDataProperty(const char* name, const QVariant& defaultValue, const QVariant& minimum,
                                      const QVariant& maximum, ePropertyType type);
    virtual void deserializeProperty(const QString& name, sDataPropertyInfo& info, const QVariant& value,
                                     bool resetFirst);
    virtual QVariant serializeProperty(const QString& name, const sDataPropertyInfo& info) const;
    virtual bool assignProperty(const QString& name, sDataPropertyInfo& info, const QVariant& value);

    sDataPropertyInfo& writableInfo(const QString& name);
    bool recordsUndoFor(const sDataPropertyInfo& info) const;

private slots:
    void rootDestroyed(QObject* object);

private:
    bool assignValue(const QString& name, sDataPropertyInfo& info, const QVariant& value, const error::caller& where);
    bool assignSubmodel(const QString& name, sDataPropertyInfo& info, const QVariant& value);
    // Tells the document that the property's stored value could not be read.
    void noteUnread(const QString& name, const QString& reason) const;
    void registerDeclaredType(const QString& name, sDataPropertyInfo& info);

    Document* m_document;
    roots_t m_roots;
    bool m_deserializing = false;
    std::map<QString, sDataPropertyInfo> m_properties;
};

// The store held by a variant, or empty when it holds none.
DataStorePtr storeIn(const QVariant& value);

} // namespace toolbox::qt::model

Q_DECLARE_METATYPE(std::shared_ptr<toolbox::qt::model::DataStore>)
Q_DECLARE_METATYPE(std::shared_ptr<const toolbox::qt::model::DataStore>)
