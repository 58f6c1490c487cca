/*
 * Sits between a decoded QImage and the PNG bytes in its blob. Setting an image encodes it and
 * writes the bytes; a property change of the blob from elsewhere drops the decoded copy, which
 * get_image decodes again on demand. The m_writing flag tells the two cases apart, and assigning
 * another blob moves the link to onBlobChanged over to it.
 */
#include "toolbox/qt/model/ImageObject.h"

#include "toolbox/qt/model/Document.h"

#include <QBuffer>
#include <QQmlEngine>
#include <QScopedValueRollback>

namespace toolbox::qt::model {

ImageObject::ImageObject(toolbox::qt::model::Document* doc)
    : DataStore(doc)
{
    auto initial = std::make_shared<Blob>(doc);
    // Registered by hand, since this blob does not pass through Document::construct.
    if (doc)
        doc->registerStore(initial);
    registerDataProperty("encodedImage", QVariant::fromValue(DataStorePtr(initial)), boundNone(), boundNone(),
                         Submodel);
    follow(initial);
}

ImageObject::ImageObject(toolbox::qt::model::Document* doc, const QImage& image)
    : ImageObject(doc)
{
    const silencerPtr quiet = doc ? doc->silencer() : nullptr;
    set_image(image);
}

void ImageObject::follow(const std::shared_ptr<Blob>& blob)
{
    if (!blob)
        return;
    QQmlEngine::setObjectOwnership(blob.get(), QQmlEngine::CppOwnership);
    connect(blob.get(), &DataStore::dataPropertyChanged, this, &ImageObject::onBlobChanged, Qt::DirectConnection);
}

void ImageObject::onBlobChanged()
{
    if (!m_writing)
        m_decoded = QImage();
    emit imageChanged();
}

QImage ImageObject::get_image() const
{
    // With empty or undecodable bytes the cache stays null, and the next call tries again.
    if (m_decoded.isNull()) {
        if (const auto held = blob())
            m_decoded.loadFromData(held->get_data());
    }
    return m_decoded;
}

void ImageObject::set_image(const QImage& image)
{
    // The decoded copy may have been dropped: a null one then stands for
    // "not decoded yet", not for "no image", while bytes are stored.
    if (image == m_decoded && !(image.isNull() && hasPngData()))
        return;
    m_decoded = image;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    if (const auto held = blob()) {
        // The write reaches onBlobChanged through a direct connection; the flag keeps it from
        // dropping the image just cached, and is restored on an exception too.
        const QScopedValueRollback<bool> writing(m_writing, true);
        held->set_data(bytes);
    }
    dataPropertyUpdated(QStringLiteral("image"));
}

void ImageObject::compact()
{
    if (!m_writing)
        m_decoded = QImage();
}

QByteArray ImageObject::pngData() const
{
    const auto held = blob();
    return held ? held->get_data() : QByteArray();
}

bool ImageObject::hasPngData() const
{
    return !pngData().isEmpty();
}

bool ImageObject::isEmpty() const
{
    return m_decoded.isNull() && !hasPngData();
}

bool ImageObject::assignProperty(const QString& name, sDataPropertyInfo& info, const QVariant& value)
{
    if (name != QLatin1String(m_encodedImage.name()))
        return DataStore::assignProperty(name, info, value);
    if (const auto old = blob()) {
        QQmlEngine::setObjectOwnership(old.get(), QQmlEngine::CppOwnership);
        // Only this object's own link: the document and other listeners keep theirs.
        disconnect(old.get(), nullptr, this, nullptr);
    }
    const bool changed = DataStore::assignProperty(name, info, value);
    // blob() is read anew: it gives the replacement after an assignment, or the old blob, whose
    // link was just cut, when the property kept it.
    follow(blob());
    return changed;
}

} // namespace toolbox::qt::model
