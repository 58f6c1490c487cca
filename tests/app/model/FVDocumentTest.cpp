#include "tests/app/model/DocumentFixture.h"
#include "tests/support/QStringPrinting.h"

#include "app/model/TypeRegistration.h"
#include "application/Basics/MessageDispatcher.h"
#include "toolbox/qt/model/serializer/Xml.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <vector>

namespace {

using app::model::DocumentModel;
using app::model::FVDocument;

// Every publication of one subject, in order.
class SubjectLog
{
public:
    explicit SubjectLog(const char* subject)
        : m_connection(MessageDispatcher::instance().registerListener(
              QString::fromLatin1(subject),
              [this](MessageDispatcher::SenderPtr sender, const QVariant& data) {
                  senders.push_back(sender);
                  payloadsValid = payloadsValid || data.isValid();
              }))
    {
    }
    ~SubjectLog() { QObject::disconnect(m_connection); }

    std::vector<MessageDispatcher::SenderPtr> senders;
    bool payloadsValid = false;

private:
    QMetaObject::Connection m_connection;
};

const char* const marksListChanged = "app::model::MarksList::MarksListChanged";

class FVDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override { app::model::registerMetaTypes(); }
};

TEST_F(FVDocumentTest, ConstructionInstallsADocumentModelAndAnnouncesTheMarksList)
{
    SubjectLog log(marksListChanged);
    const toolbox::qt::model::UndoStackPtr stack(new QUndoStack);
    FVDocument document(stack);

    ASSERT_EQ(log.senders.size(), 1u);
    EXPECT_EQ(log.senders[0], &document);
    EXPECT_FALSE(log.payloadsValid);
    ASSERT_TRUE(app::model::getDocumentModel(&document));
    EXPECT_EQ(document.root()->document(), &document);
    EXPECT_EQ(document.smartPtrFor(document.root().get()), document.root());
    // The first root is no change the user could undo.
    EXPECT_EQ(stack->count(), 0);
}

TEST_F(FVDocumentTest, EverySetRootAnnouncesEvenWithoutChange)
{
    FVDocument document;
    SubjectLog log(marksListChanged);

    document.setRoot(document.root());
    EXPECT_EQ(log.senders.size(), 1u);

    EXPECT_ANY_THROW(document.setRoot(nullptr));
    EXPECT_EQ(log.senders.size(), 1u);

    document.reset(true);
    EXPECT_EQ(log.senders.size(), 2u);
    EXPECT_TRUE(app::model::getDocumentModel(&document));
}

TEST_F(FVDocumentTest, UndoOfARootChangeAnnouncesAgain)
{
    const toolbox::qt::model::UndoStackPtr stack(new QUndoStack);
    FVDocument document(stack);
    const auto first = document.root();
    document.reset(true);
    ASSERT_EQ(stack->count(), 1);

    SubjectLog log(marksListChanged);
    stack->undo();
    EXPECT_EQ(document.root(), first);
    EXPECT_EQ(log.senders.size(), 1u);
}

TEST_F(FVDocumentTest, DocumentModelOnlyFromADocumentModelRoot)
{
    class CurrentOnly : public toolbox::qt::model::VersionHandler
    {
    public:
        CurrentOnly()
            : VersionHandler({})
        {
        }
        int storedVersion(const QVariantMap&) const override { return 1; }
        int currentVersion() const override { return 1; }
    };
    toolbox::qt::model::Document plain(std::make_shared<CurrentOnly>(), {});
    EXPECT_FALSE(app::model::getDocumentModel(&plain));

    plain.setRoot(plain.construct(QStringLiteral("toolbox::qt::model::DataStore")));
    EXPECT_FALSE(app::model::getDocumentModel(&plain));
}

TEST_F(FVDocumentTest, CloneIsAnApplicationDocumentWithEqualSettings)
{
    FVDocument document;
    app::model::getDocumentModel(&document)->setLayoutType(DocumentModel::Shuffle);
    app::model::getDocumentModel(&document)->setShuffleRules(QStringLiteral("2 1"));

    const std::unique_ptr<toolbox::qt::model::Document> clone(document.cloneAsRawPtr({}));
    ASSERT_TRUE(qobject_cast<FVDocument*>(clone.get()));
    const auto copy = app::model::getDocumentModel(clone.get());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, app::model::getDocumentModel(&document));
    EXPECT_EQ(copy->serialize(), document.root()->serialize());
}

} // namespace
