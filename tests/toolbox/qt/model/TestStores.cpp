/*
 * Implements the small stores the model tests work on. Each store's constructor registers its
 * properties by name, with a default value, a lower and an upper bound and a kind, and the
 * DataProperty members in the header read and write under the same names. Sheet and Board have
 * their default children built by the document from a class name, and ModelFixture registers the
 * types before a test can ask it for a store.
 */
#include "tests/toolbox/qt/model/TestStores.h"

#include "toolbox/units/length_types.h"
#include "toolbox/units/multi_unit.h"

namespace teststores {

Leaf::Leaf(toolbox::qt::model::Document* doc)
    : DataStore(doc)
{
    registerDataProperty("value", 0, boundNone(), boundNone(), Value);
    registerDataProperty("label", QString(), boundNone(), boundNone(), Value);
    // Starts as a null pointer. A default child of the same class would have to build its own
    // "next" in turn, and construction would never end.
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
    registerDataProperty("scale", 1.0, 0.001, 1000.0, Value);
    registerDataProperty("name", QStringLiteral("untitled"), boundNone(), boundNone(), Value);
    registerDataProperty("code", QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("d"), Value);
    registerDataProperty("bytes", QByteArray("abc"), boundNone(), boundNone(), Value);
    registerDataProperty("flag", false, boundNone(), boundNone(), Value);
    registerDataProperty("items", QVariantList(), boundNone(), boundNone(), Value);
    // The document builds a fresh Leaf for every sheet, so two sheets never start out sharing a
    // child.
    registerDataProperty("child", QVariant::fromValue(doc->construct(QStringLiteral("teststores::Leaf"))), boundNone(),
                         boundNone(), Submodel);
    registerDataProperty("quiet", QVariant::fromValue(doc->construct(QStringLiteral("teststores::Leaf"))), boundNone(),
                         boundNone(), Submodel);
    setDataPropertyParticipation("quiet", participatesInSerialization);
    registerDataProperty("spare", QVariant::fromValue(DataStorePtr()), boundNone(), boundNone(), Submodel);
    using toolbox::paper::multi_t;
    using toolbox::paper::universal_t;
    // Value and bounds may differ in unit: 10 mm is about 28 pt, which lies between 0 and 72 pt.
    registerDataProperty("margin", QVariant::fromValue(universal_t::fromString("10_mm")),
                         QVariant::fromValue(universal_t::fromString("0_pt")),
                         QVariant::fromValue(universal_t::fromString("72_pt")), Value);
    registerDataProperty("size", QVariant::fromValue(multi_t::fromString("210_mm")),
                         QVariant::fromValue(multi_t::fromString("100_pt")), QVariant::fromValue(multi_t()), Value);
}

Broken::Broken(toolbox::qt::model::Document* doc)
    : DataStore(doc)
{
    registerDataProperty("opaque", 0, boundNone(), boundNone(), Value);
}

int NotAStore::alive = 0;

NotAStore::NotAStore(toolbox::qt::model::Document*)
{
    // Paired with the decrement in the destructor. The counter is static and lives across tests,
    // so it shows whether the objects built since an earlier reading are gone.
    ++alive;
}

NotAStore::~NotAStore()
{
    --alive;
}

Counted::Counted(toolbox::qt::model::Document* doc)
    : DataStore(doc)
{
}

PickyList::PickyList(toolbox::qt::model::Document* doc)
    : SubmodelsList(doc)
{
}

bool PickyList::validateItemType(const DataStorePtr& item)
{
    // Refuses sheets only; a null item also passes, because the cast of a null pointer is null.
    return !std::dynamic_pointer_cast<Sheet>(item);
}

void PickyList::setupItem(const DataStorePtr& item)
{
    // The number is what count() gives at this moment. Both properties are reached by name, so an
    // item needs a "label" and a "value", as Leaf and Twig have.
    item->set_dataProperty("label", QStringLiteral("item %1").arg(count()));
    if (item->get_dataProperty("value") == 13)
        throw std::runtime_error("refused");
}

Board::Board(toolbox::qt::model::Document* doc)
    : DataStore(doc)
{
    registerDataProperty("marks", QVariant::fromValue(doc->construct(QStringLiteral("teststores::PickyList"))),
                         boundNone(), boundNone(), Submodel);
}

void Board::enumerateSubmodels(submodels_t& out, bool recursive) const
{
    ++enumerations;
    DataStore::enumerateSubmodels(out, recursive);
}

StackDocument::StackDocument(toolbox::qt::model::UndoStackPtr undoStack)
    : Document(nullptr, {}, undoStack)
{
}

void registerTestStores()
{
    toolbox::paper::registerLengthTypes();
    // Every ModelFixture repeats these calls; registering a type again just returns the id it
    // already has.
    qRegisterMetaType<Leaf*>();
    qRegisterMetaType<Twig*>();
    qRegisterMetaType<Sheet*>();
    qRegisterMetaType<Broken*>();
    qRegisterMetaType<NotAStore*>();
    qRegisterMetaType<Counted*>();
    qRegisterMetaType<PickyList*>();
    qRegisterMetaType<Board*>();
    qRegisterMetaType<toolbox::qt::model::SubmodelsList*>();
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
