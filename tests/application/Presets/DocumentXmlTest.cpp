// A document written as a preset and read back.
#include "tests/application/Presets/PresetFiles.h"

#include "app/model/FVDocument.h"
#include "application/Presets/DocumentXml.h"
#include "toolbox/error/exception.h"

#include <QBuffer>
#include <QFile>
#include <QHash>

#include <gtest/gtest.h>

namespace {

using app::model::DocumentModel;
using app::model::FVDocument;

QByteArray written(const FVDocument& document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    serializeDocumentXml(document, &buffer);
    return buffer.data();
}

// Takes the bytes by value because QBuffer needs an array it may modify; the copy outlives the
// buffer, which only points at it.
void read(FVDocument& document, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    deserializeDocumentXml(document, &buffer);
}

class DocumentXml : public ::testing::Test
{
protected:
    void SetUp() override { presets_test::registerModelTypes(); }
};

TEST_F(DocumentXml, ReadingBackGivesEqualSettingsUnderANewRoot)
{
    FVDocument source;
    DocumentModel& model = *app::model::getDocumentModel(&source);
    model.setLayoutType(DocumentModel::DutchCut);
    model.setColumns(7);
    model.setSheetWidth(presets_test::millimetres(320));
    model.marksList()->append(QStringLiteral("app::model::CropMarksParameters"));

    const QByteArray bytes = written(source);
    EXPECT_TRUE(bytes.contains("<document version=\"20250405\">")) << bytes.left(200).constData();

    FVDocument target;
    // Kept from before the read, to show that reading puts a new root in place instead of filling
    // the old one.
    const auto before = target.root();
    read(target, bytes);
    EXPECT_NE(target.root(), before);
    // The target's model is fetched only now, after the read has replaced the root. Comparing the
    // serialized forms covers the layout, columns, width and marks set above along with whatever
    // else the model serializes.
    EXPECT_EQ(app::model::getDocumentModel(&target)->serialize(), model.serialize());
}

// A shop keeps its presets under version control: saving the same job again
// must not change a byte, whatever order the process's hashes keep.
TEST_F(DocumentXml, TheSameJobIsWrittenAsTheSameBytesInEveryRun)
{
    QFile sample(QStringLiteral(EXAMPLES_FOLDER "/booklet.fvPreset"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray stored = sample.readAll();
    FVDocument document;
    // Read once, outside the loop, so that each pass writes the same document and only the hash
    // seed differs between passes.
    read(document, stored);
    for (int run = 0; run < 32; ++run) {
        // As a new process draws its own.
        qSetGlobalQHashSeed(-1);
        // Compares with the stored file itself, not with the first pass, so the sample must be
        // exactly what the serializer writes, down to whitespace.
        ASSERT_EQ(written(document), stored) << "run " << run;
    }
}

TEST_F(DocumentXml, SerializerErrorsPassThroughAndChangeNothing)
{
    FVDocument document;
    // Gives the document a setting that can be checked after the failed read, beside the identity
    // of its root.
    app::model::getDocumentModel(&document)->setColumns(4);
    const auto root = document.root();
    EXPECT_THROW(read(document, "not a preset"), toolbox::error::exception);
    EXPECT_EQ(document.root(), root);
    EXPECT_EQ(app::model::getDocumentModel(&document)->columns(), 4);
}

} // namespace
