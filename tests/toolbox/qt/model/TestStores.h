#pragma once

#include "toolbox/qt/model/DataProperty.h"
#include "toolbox/qt/model/DataStore.h"
#include "toolbox/qt/model/Document.h"
#include "toolbox/qt/model/SubmodelsList.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>

#include <memory>

// Small store classes for the model framework tests.
namespace teststores {

using toolbox::qt::model::DataProperty;
using toolbox::qt::model::DataStore;
using toolbox::qt::model::DataStorePtr;

class Leaf : public DataStore
{
    Q_OBJECT
    Q_PROPERTY(int value READ get_value WRITE set_value NOTIFY valueChanged)
    Q_PROPERTY(QString label READ get_label WRITE set_label NOTIFY labelChanged)
    Q_PROPERTY(teststores::Leaf* next READ get_next NOTIFY nextChanged)

public:
    Q_INVOKABLE explicit Leaf(toolbox::qt::model::Document* doc);

    int get_value() const { return m_value.get(); }
    void set_value(int value) { m_value.set(value); }
    QString get_label() const { return m_label.get(); }
    void set_label(const QString& label) { m_label.set(label); }
    Leaf* get_next() const { return m_next.get().get(); }
    void set_next(const std::shared_ptr<Leaf>& next) { m_next.set(next); }

signals:
    void valueChanged();
    void labelChanged();
    void nextChanged();

private:
    DataProperty<int> m_value{this, "value"};
    DataProperty<QString> m_label{this, "label"};
    DataProperty<std::shared_ptr<Leaf>> m_next{this, "next"};
};

// A leaf of another class, for class filters and type checks.
class Twig : public Leaf
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit Twig(toolbox::qt::model::Document* doc);
};

// Properties of every kind the store handles.
//   count  int 5 in [1, 10]          ratio  double 0.5, minimum 0 only
//   scale  double 1 in [0.001, 1000]
//   name   QString "untitled"        code   QString "c" in ["b", "d"]
//   bytes  QByteArray "abc"          flag   bool false
//   items  list of stores            child  Leaf (a default child)
//   quiet  Leaf, left out of undo    spare  Leaf, no default child
//   margin universal_t 10 mm in [0 pt, 72 pt]
//   size   multi_t 210 mm, at least 100 pt, an empty (ignored) maximum
class Sheet : public DataStore
{
    Q_OBJECT
    Q_PROPERTY(int count READ get_count WRITE set_count NOTIFY countChanged)
    Q_PROPERTY(double ratio READ get_ratio NOTIFY ratioChanged)
    Q_PROPERTY(QString name READ get_name NOTIFY nameChanged)
    Q_PROPERTY(teststores::Leaf* child READ get_child NOTIFY childChanged)
    Q_PROPERTY(teststores::Leaf* spare READ get_spare NOTIFY spareChanged)

public:
    Q_INVOKABLE explicit Sheet(toolbox::qt::model::Document* doc);

    int get_count() const { return m_count.get(); }
    void set_count(int count) { m_count.set(count); }
    double get_ratio() const { return m_ratio.get(); }
    QString get_name() const { return m_name.get(); }
    Leaf* get_child() const { return child().get(); }
    Leaf* get_spare() const { return m_spare.get().get(); }

    std::shared_ptr<Leaf> child() const { return m_child.get(); }
    std::shared_ptr<Leaf> quiet() const { return m_quiet.get(); }

signals:
    void countChanged();
    void ratioChanged();
    void nameChanged();
    void childChanged();
    void spareChanged();

private:
    DataProperty<int> m_count{this, "count"};
    DataProperty<double> m_ratio{this, "ratio"};
    DataProperty<QString> m_name{this, "name"};
    DataProperty<std::shared_ptr<Leaf>> m_child{this, "child"};
    DataProperty<std::shared_ptr<Leaf>> m_quiet{this, "quiet"};
    DataProperty<std::shared_ptr<Leaf>> m_spare{this, "spare"};
};

// Declares a property of a type the meta-type system does not know.
struct Opaque
{ };

class Broken : public DataStore
{
    Q_OBJECT
    Q_PROPERTY(Opaque opaque READ opaque)

public:
    Q_INVOKABLE explicit Broken(toolbox::qt::model::Document* doc);
    Opaque opaque() const { return {}; }
};

// A QObject that is no store, though constructible like one.
class NotAStore : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit NotAStore(toolbox::qt::model::Document* doc);
    ~NotAStore() override;

    static int alive;
};

// Counts the calls of its registration hook.
class Counted : public DataStore
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit Counted(toolbox::qt::model::Document* doc);

    int registrations = 0;

protected:
    void registered() override { ++registrations; }
};

// A list that refuses sheets and labels each new item "item <count>"; an
// item whose value is 13 is labelled and then refused by throwing.
class PickyList : public toolbox::qt::model::SubmodelsList
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit PickyList(toolbox::qt::model::Document* doc);

protected:
    bool validateItemType(const DataStorePtr& item) override;
    void setupItem(const DataStorePtr& item) override;
};

// A store holding a list, as a document root holds its marks.
class Board : public DataStore
{
    Q_OBJECT
    Q_PROPERTY(teststores::PickyList* marks READ get_marks NOTIFY marksChanged)

public:
    Q_INVOKABLE explicit Board(toolbox::qt::model::Document* doc);

    PickyList* get_marks() const { return marks().get(); }
    std::shared_ptr<PickyList> marks() const { return m_marks.get(); }

    mutable int enumerations = 0;
    void enumerateSubmodels(submodels_t& out, bool recursive) const override;

signals:
    void marksChanged();

private:
    DataProperty<std::shared_ptr<PickyList>> m_marks{this, "marks"};
};

// A document class with the one-argument constructor that cloning prefers.
class StackDocument : public toolbox::qt::model::Document
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit StackDocument(toolbox::qt::model::UndoStackPtr undoStack);
};

void registerTestStores();

// A variant holding a list of stores, as a list property keeps it.
QVariant storeList(std::initializer_list<DataStorePtr> stores);

// A document with an undo stack, and helpers to build stores in it.
struct ModelFixture
{
    ModelFixture();

    template <typename T>
    std::shared_ptr<T> make()
    {
        return std::dynamic_pointer_cast<T>(document.construct(QString::fromLatin1(T::staticMetaObject.className())));
    }

    toolbox::qt::model::UndoStackPtr stack;
    toolbox::qt::model::Document document;
};

} // namespace teststores
