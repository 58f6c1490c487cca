#include "tests/toolbox/qt/model/TestStores.h"

namespace teststores {

Leaf::Leaf(toolbox::qt::model::Document* doc)
    : DataStore(doc)
{
    registerDataProperty("value", 0, boundNone(), boundNone(), Value);
    registerDataProperty("label", QString(), boundNone(), boundNone(), Value);
    registerDataProperty("next", QVariant::fromValue(DataStorePtr()), boundNone(), boundNone(), Submodel);
}

Twig::Twig(toolbox::qt::model::Document* doc)
    : Leaf(doc)
{
}

Sheet::Sheet(toolbox::qt::model::Document* doc)
    : DataStore(doc)
{
    registerDataProperty("count", 5, 1, 10, Value);
    registerDataProperty("ratio", 0.5, 0.0, boundNone(), Value);
    registerDataProperty("name", QStringLiteral("untitled"), boundNone(), boundNone(), Value);
    registerDataProperty("code", QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("d"), Value);
    registerDataProperty("bytes", QByteArray("abc"), boundNone(), boundNone(), Value);
    registerDataProperty("flag", false, boundNone(), boundNone(), Value);
    registerDataProperty("items", QVariantList(), boundNone(), boundNone(), Value);
    registerDataProperty("child", QVariant::fromValue(doc->construct(QStringLiteral("teststores::Leaf"))),
                         boundNone(), boundNone(), Submodel);
    registerDataProperty("quiet", QVariant::fromValue(doc->construct(QStringLiteral("teststores::Leaf"))),
                         boundNone(), boundNone(), Submodel);
    setDataPropertyParticipation("quiet", participatesInSerialization);
    registerDataProperty("spare", QVariant::fromValue(DataStorePtr()), boundNone(), boundNone(), Submodel);
}

Broken::Broken(toolbox::qt::model::Document* doc)
    : DataStore(doc)
{
    registerDataProperty("opaque", 0, boundNone(), boundNone(), Value);
}

NotAStore::NotAStore(toolbox::qt::model::Document*)
{
}

void registerTestStores()
{
    qRegisterMetaType<Leaf*>();
    qRegisterMetaType<Twig*>();
    qRegisterMetaType<Sheet*>();
    qRegisterMetaType<Broken*>();
    qRegisterMetaType<NotAStore*>();
}

ModelFixture::ModelFixture()
    : stack(new QUndoStack)
    , document(nullptr, {}, stack)
{
    registerTestStores();
}

QVariant storeList(std::initializer_list<DataStorePtr> stores)
{
    QVariantList list;
    for (const DataStorePtr& store : stores)
        list.append(QVariant::fromValue(store));
    return list;
}

} // namespace teststores
