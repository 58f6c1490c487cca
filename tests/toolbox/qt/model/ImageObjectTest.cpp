/*
 * Checks how an ImageObject keeps its picture as PNG bytes in a Blob and a decoded copy beside it.
 * The bytes are what undo, serialization and loading work on; the decoded copy is rebuilt from
 * them on demand and may be dropped at any time. The tests set, drop and replace either side and
 * check that the image, the change signals and the undo steps still agree.
 */
#include "toolbox/qt/model/ImageObject.h"
#include "toolbox/qt/model/Blob.h"

#include "tests/toolbox/qt/model/TestStores.h"

#include <QColor>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using toolbox::qt::model::Blob;
using toolbox::qt::model::DataStorePtr;
using toolbox::qt::model::ImageObject;

namespace {

// The single transparent pixel makes the comparisons cover alpha as well as colour, so an encoding
// that loses transparency would be noticed.
QImage swatch(QColor colour)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(colour);
    image.setPixelColor(1, 1, Qt::transparent);
    return image;
}

struct Images : testing::Test, teststores::ModelFixture
{
    Images()
    {
        // Construction by class name, which is how a stored model_type is turned into an object,
        // fails for pointer types the meta system does not know.
        qRegisterMetaType<Blob*>();
        qRegisterMetaType<ImageObject*>();
        image = make<ImageObject>();
    }

    std::shared_ptr<ImageObject> image;
    QImage red = swatch(Qt::red);
    QImage blue = swatch(Qt::blue);
};

} // namespace

TEST_F(Images, SettingAnImageStoresItsPngOnceAndReadsItBack)
{
    EXPECT_TRUE(image->isEmpty());
    QSignalSpy changed(image.get(), &ImageObject::imageChanged);

    image->set_image(red);
    // An equal image must leave no trace: the one undo step and both signals counted below come
    // from the first call.
    image->set_image(red);

    EXPECT_FALSE(image->isEmpty());
    EXPECT_TRUE(image->pngData().startsWith("\x89PNG"));
    EXPECT_EQ(image->get_image(), red);
    EXPECT_EQ(stack->count(), 1);
    EXPECT_EQ(changed.count(), 2) << "once from the blob, once from the image";

    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(image->pngData(), "PNG"));
    EXPECT_EQ(decoded, red);
}

TEST_F(Images, UndoAndRedoBringBackTheStoredBytes)
{
    image->set_image(red);
    image->set_image(blue);
    QSignalSpy changed(image.get(), &ImageObject::imageChanged);

    stack->undo();
    EXPECT_EQ(image->get_image(), red);
    stack->undo();
    EXPECT_TRUE(image->get_image().isNull());
    EXPECT_TRUE(image->isEmpty());
    stack->redo();
    stack->redo();
    EXPECT_EQ(image->get_image(), blue);
    // Two undos and two redos give one signal each, where a direct set_image gives two.
    EXPECT_EQ(changed.count(), 4);
}

TEST_F(Images, CompactedImageIsDecodedAgain)
{
    image->set_image(red);
    // Drops the decoded copy and keeps the PNG bytes, so the next get_image has to decode them
    // again.
    image->compact();
    EXPECT_FALSE(image->isEmpty());
    EXPECT_EQ(image->get_image(), red);
}

// The decoded copy is only a cache: once it is dropped (compact, undo, loading),
// a null image must still clear the stored bytes rather than look unchanged.
TEST_F(Images, ANullImageClearsTheStoredImageAlsoWithoutADecodedCopy)
{
    const std::vector<std::pair<const char*, std::function<void()>>> dropCache{
        {"compact", [this] { image->compact(); }},
        {"undo", [this] { stack->undo(); }},
    };
    for (const auto& [how, drop] : dropCache) {
        SCOPED_TRACE(how);
        image->set_image(red);
        image->set_image(blue);
        // Both ways leave a picture stored but not decoded: compact keeps the blue one, undo goes
        // back to the red one.
        drop();
        // The index is compared because the count would mislead after an undo. In the second pass
        // the undo leaves index 3 of 4 steps; the new step discards the undone one, so the index
        // becomes 4 while the count stays 4.
        const int steps = stack->index();

        image->set_image(QImage());
        EXPECT_TRUE(image->isEmpty());
        EXPECT_FALSE(image->hasPngData());
        EXPECT_TRUE(image->get_image().isNull());
        EXPECT_EQ(stack->index(), steps + 1);
        stack->undo();
        EXPECT_FALSE(image->get_image().isNull());
    }
}

TEST_F(Images, TheInitialImageRecordsNoUndoStep)
{
    // The picture given to the constructor is the object's starting state, so nothing is recorded
    // although the document's undo is on.
    ImageObject withImage(&document, blue);
    EXPECT_EQ(withImage.get_image(), blue);
    EXPECT_TRUE(withImage.hasPngData());
    EXPECT_EQ(stack->count(), 0);
}

TEST_F(Images, RoundTripThroughTheStoredMap)
{
    image->set_image(red);
    const QVariantMap stored = image->serialize();
    EXPECT_EQ(stored.value("model_type").toString(), "toolbox::qt::model::ImageObject");
    const QVariantMap blobMap = stored.value("encodedImage").toMap();
    EXPECT_EQ(blobMap.value("model_type").toString(), "toolbox::qt::model::Blob");
    EXPECT_EQ(blobMap.value("data").toByteArray(), image->pngData());

    auto copy = make<ImageObject>();
    // The target already holds another decoded picture, so loading must also get rid of that copy
    // or blue would still be returned.
    copy->set_image(blue);
    QSignalSpy changed(copy.get(), &ImageObject::imageChanged);
    copy->deserialize(stored, true);
    EXPECT_EQ(copy->get_image(), red);
    EXPECT_GE(changed.count(), 1);
}

TEST_F(Images, AReplacedBlobIsFollowedAndTheOldOneLetGo)
{
    image->set_image(red);
    // Owning the old blob keeps it alive after the replacement, so the test can still change it
    // and see who listens.
    const auto oldBlob =
        std::dynamic_pointer_cast<Blob>(toolbox::qt::model::storeIn(image->get_dataProperty("encodedImage")));
    auto newBlob = make<Blob>();
    // Serves only to turn the blue swatch into PNG bytes for the new blob.
    ImageObject source(&document, blue);
    newBlob->set_data(source.pngData());
    QSignalSpy oldBlobChanges(oldBlob.get(), &Blob::dataPropertyChanged);

    image->set_dataProperty("encodedImage", QVariant::fromValue(DataStorePtr(newBlob)));
    // Without a decoded copy to fall back on, get_image must read the new blob.
    image->compact();
    EXPECT_EQ(image->get_image(), blue);
    EXPECT_EQ(image->get_encodedImage(), newBlob.get());

    QSignalSpy changed(image.get(), &ImageObject::imageChanged);
    oldBlob->set_data("old");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(oldBlobChanges.count(), 1) << "others keep their connections to the old blob";

    image->set_dataProperty("encodedImage", QVariant());
    EXPECT_FALSE(image->hasPngData());
    // Relies on the get_image call above having decoded the blue picture. With the blob gone, that
    // copy is the only one left.
    EXPECT_EQ(image->get_image(), blue) << "the decoded copy stays";
}

TEST_F(Images, BlobBytesOverBytesAlwaysCountAsAChange)
{
    auto blob = make<Blob>();
    // Empty over empty is no change. Writing "abc" twice below gives two steps, because the blob
    // does not compare non-empty bytes; ImageObject has to catch equal images itself.
    blob->set_data(QByteArray());
    EXPECT_EQ(stack->count(), 0);

    blob->set_data("abc");
    blob->set_data("abc");
    EXPECT_EQ(stack->count(), 2);
}
