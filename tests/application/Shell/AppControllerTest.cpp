// The working document and its undo stack.
#include "tests/application/Presets/PresetFiles.h"

#include "app/model/FVDocument.h"
#include "app/model/marks/MarksList.h"
#include "application/Presets/DocumentXml.h"
#include "application/Shell/AppController.h"
#include "basics/MessageDispatcher.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using app::model::DocumentModel;

// Every publication of the two subjects a preset load sends, in order.
class Publications
{
public:
    // The listeners keep a pointer to this object, so it must stay where it was built: a copy
    // would not be the one that is filled. Both subjects write to one vector, which keeps their
    // order relative to each other.
    Publications()
    {
        for (const char* subject : {AppController::presetLoadedSubject, app::model::MarksList::changedSubject}) {
            m_connections.push_back(MessageDispatcher::instance().registerListener(
                subject, [this, subject](MessageDispatcher::SenderPtr sender, const QVariant& data) {
                    seen.push_back({subject, sender});
                    // Once one publication has carried data this stays true, so a single check at
                    // the end covers them together.
                    payloadsValid = payloadsValid || data.isValid();
                }));
        }
    }
    // The dispatcher outlives this object. Without the disconnect, a later publication would call
    // a listener whose recorder is gone.
    ~Publications()
    {
        for (const auto& connection : m_connections)
            QObject::disconnect(connection);
    }

    std::vector<std::pair<std::string, MessageDispatcher::SenderPtr>> seen;
    bool payloadsValid = false;

private:
    std::vector<QMetaObject::Connection> m_connections;
};

class WorkingDocument : public ::testing::Test
{
protected:
    void SetUp() override { presets_test::registerModelTypes(); }

    // Looks the model up at each call, creating the working document if there is none yet.
    DocumentModel& model() { return *app::model::getDocumentModel(AppController::document().get()); }
};

// The change is made through the model and undone through the controller, which works only if both
// use one stack. The count of 1 needs a stack that starts empty; undo brings the columns from 6
// back to the default 2.
TEST_F(WorkingDocument, OneDocumentOnTheControllersStack)
{
    const auto document = AppController::document();
    EXPECT_EQ(AppController::document(), document);
    EXPECT_EQ(AppController::instance().getDocument(), document);
    EXPECT_EQ(document->undoStack(), AppController::undoStack().data());

    model().setColumns(6);
    ASSERT_EQ(AppController::undoStack()->count(), 1);
    AppController::undoStack()->undo();
    EXPECT_EQ(model().columns(), 2);
}

TEST_F(WorkingDocument, LoadedPresetIsAnnouncedOnceAndResetIsNot)
{
    const auto document = AppController::document();
    QByteArray preset = presets_test::presetWith(DocumentModel::Shuffle, 297, 420);
    // Made after the document and the preset, so what is sent while those are built is not
    // recorded. The buffer reads from the preset's bytes, which must therefore outlive it.
    Publications publications;
    QBuffer buffer(&preset);
    buffer.open(QIODevice::ReadOnly);
    deserializeDocumentXml(*document, &buffer);
    EXPECT_EQ(model().layoutType(), DocumentModel::Shuffle);

    // Announced before the document announces its marks list.
    const std::pair<std::string, MessageDispatcher::SenderPtr> loaded{AppController::presetLoadedSubject,
                                                                      &AppController::instance()};
    const std::pair<std::string, MessageDispatcher::SenderPtr> marks{app::model::MarksList::changedSubject,
                                                                     document.get()};
    const auto& seen = publications.seen;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), loaded), 1);
    EXPECT_LT(std::find(seen.begin(), seen.end(), loaded) - seen.begin(),
              std::find(seen.begin(), seen.end(), marks) - seen.begin());
    // Neither subject carries data: a listener learns of the change from the subject and the
    // sender alone.
    EXPECT_FALSE(publications.payloadsValid);

    // A second recorder is needed because the first still holds the publications of the load. The
    // reset does put the layout back to NUp, so its silence is not due to nothing having changed.
    Publications afterReset;
    document->reset(false);
    EXPECT_EQ(model().layoutType(), DocumentModel::NUp);
    EXPECT_TRUE(afterReset.seen.empty());
}

} // namespace
