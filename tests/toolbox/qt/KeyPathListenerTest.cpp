/*
 * Follows dotted property chains such as "a.b" from a root object and counts the changed signals.
 * Holder supplies the replaceable links and Leaf the last property, with announced and silent
 * properties in both. status() is 0 once a chain resolves and 1 while a null link or an unknown
 * name stops it; a link that is no object makes the constructor throw. KeyMultiListener watches
 * several chains at once and also calls a function.
 */
#include "toolbox/qt/KeyPathListener.h"
#include "toolbox/qt/KeyMultiListener.h"

#include "toolbox/error/exception.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using toolbox::qt::KeyMultiListener;
using toolbox::qt::KeyPathListener;

namespace {

// b announces its changes, c does not.
class Leaf : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int b READ b WRITE setB NOTIFY bChanged)
    Q_PROPERTY(int c MEMBER m_c)

public:
    int b() const { return m_b; }
    void setB(int b)
    {
        // There is no comparison with the old value, so each call announces a change.
        m_b = b;
        emit bChanged();
    }

signals:
    void bChanged();

private:
    int m_b = 0;
    int m_c = 0;
};

class Holder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* a READ a WRITE setA NOTIFY aChanged)
    Q_PROPERTY(int number MEMBER m_number NOTIFY numberChanged)
    Q_PROPERTY(QObject* quiet MEMBER m_quiet)

public:
    QObject* a() const { return m_a; }
    void setA(QObject* a)
    {
        m_a = a;
        emit aChanged();
    }

    // Public, so that a test can set the link directly; the property has no notify signal.
    QObject* m_quiet = nullptr;

signals:
    void aChanged();
    void numberChanged();

private:
    QObject* m_a = nullptr;
    int m_number = 0;
};

void expectChainError(QObject* root, const QString& path, const char* text)
{
    try {
        // The chain is checked during construction, so the exception comes from here and no
        // listener is left behind.
        KeyPathListener listener(root, path);
        FAIL() << "the chain was accepted: " << path.toStdString();
    } catch (const toolbox::error::exception& e) {
        EXPECT_STREQ(e.what(), text);
        EXPECT_FALSE(e.isFatal());
    }
}

} // namespace

TEST(KeyPathListener, AReplacedObjectIsTracedAgainAndOnlyTheNewOneFollowed)
{
    Holder root;
    Leaf first;
    Leaf second;
    root.setA(&first);
    KeyPathListener listener(&root, "a.b");
    QSignalSpy changed(&listener, &KeyPathListener::changed);
    EXPECT_EQ(listener.status(), 0);

    first.setB(1);
    EXPECT_EQ(changed.count(), 1);

    // Replacing the link counts as a change by itself, taking the count from 1 to 2. The old leaf
    // must then be disconnected, or its next setB would raise it again.
    root.setA(&second);
    EXPECT_EQ(changed.count(), 2);
    first.setB(2);
    EXPECT_EQ(changed.count(), 2);
    second.setB(3);
    EXPECT_EQ(changed.count(), 3);
}

TEST(KeyPathListener, ANullLinkSpeaksOnceTheChainResolves)
{
    Holder root;
    Leaf leaf;
    KeyPathListener listener(&root, "a.b");
    QSignalSpy changed(&listener, &KeyPathListener::changed);
    EXPECT_EQ(listener.status(), 1);

    root.setA(&leaf);
    EXPECT_EQ(listener.status(), 0);
    // The listener was silent while the link was null; the step to a resolved chain counts as one
    // change.
    EXPECT_EQ(changed.count(), 1);
}

TEST(KeyPathListener, AnObjectDestroyedOnTheWayEndsItsConnections)
{
    Holder root;
    auto leaf = std::make_unique<Leaf>();
    root.setA(leaf.get());
    KeyPathListener listener(&root, "a.b");
    QSignalSpy changed(&listener, &KeyPathListener::changed);
    leaf.reset();

    // The holder still stores the address of the destroyed leaf, so it is overwritten before the
    // chain is traced again.
    root.setA(nullptr);
    EXPECT_EQ(listener.status(), 1);
    EXPECT_EQ(changed.count(), 1);
}

TEST(KeyPathListener, MissingNamesAndPropertiesWithoutSignalStaySilent)
{
    Holder root;
    Leaf leaf;
    root.setA(&leaf);
    KeyPathListener misspelt(&root, "a.bb");
    EXPECT_EQ(misspelt.status(), 1);

    KeyPathListener unannounced(&root, "a.c");
    QSignalSpy changed(&unannounced, &KeyPathListener::changed);
    // The chain resolves, so the status is 0, although c has no signal through which a change
    // could be heard.
    EXPECT_EQ(unannounced.status(), 0);
    leaf.setProperty("c", 5);
    EXPECT_EQ(changed.count(), 0);

    // A link without notify signal is followed, but replacing it goes unnoticed.
    Leaf other;
    root.m_quiet = &leaf;
    KeyPathListener throughQuiet(&root, "quiet.b");
    QSignalSpy quietChanged(&throughQuiet, &KeyPathListener::changed);
    EXPECT_EQ(throughQuiet.status(), 0);
    leaf.setB(1);
    EXPECT_EQ(quietChanged.count(), 1);
    root.setProperty("quiet", QVariant::fromValue<QObject*>(&other));
    // The listener still follows the leaf it found at construction, so this change does not reach
    // it.
    other.setB(2);
    EXPECT_EQ(quietChanged.count(), 1);
}

TEST(KeyPathListener, ALinkThatHoldsNoObjectIsAnError)
{
    Holder root;
    // number is an int, so no object stands there from which b could be read.
    expectChainError(&root, "number.b",
                     "To use toolbox::qt::PathListener every property except the last one must be QObject*, issue = "
                     "{Holder, number}");
}

TEST(KeyPathListener, ADestroyedRootLeavesTheListenerSilent)
{
    auto root = std::make_unique<Holder>();
    Leaf leaf;
    root->setA(&leaf);
    KeyPathListener listener(root.get(), "a.b");
    QSignalSpy changed(&listener, &KeyPathListener::changed);
    root.reset();

    leaf.setB(4);
    EXPECT_EQ(changed.count(), 1) << "the last object itself is still followed";
    // Tracing again starts from the root, which is gone: the call must cope with that and signal
    // nothing.
    listener.construct();
    EXPECT_EQ(changed.count(), 1);
}

TEST(KeyMultiListener, EveryNotificationOfEitherChainIsPassedOn)
{
    Holder root;
    Leaf leaf;
    root.setA(&leaf);
    KeyMultiListener listener(&root, {"a.b", "number"});
    QSignalSpy changed(&listener, &KeyMultiListener::changed);
    int callbacks = 0;
    listener.onChanged = [&callbacks] { ++callbacks; };

    leaf.setB(1);
    root.setProperty("number", 2);
    // Sent by hand with the value unchanged, and still passed on. With one change through "a.b"
    // and one from setting number from 0 to 2, that makes three.
    emit root.numberChanged();
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(callbacks, 3);
}

#include "KeyPathListenerTest.moc"
