#pragma once

#include "toolbox/qt/model/Blob.h"
#include "toolbox/qt/model/DataProperty.h"
#include "toolbox/qt/model/DataStore.h"

#include <QByteArray>
#include <QImage>

#include <memory>

namespace toolbox::qt::model {

// An image kept as PNG bytes in a child blob, so that it is stored, undone
// and redone like any other data; the decoded image is a cache rebuilt from
// the bytes when they change.
class ImageObject : public DataStore
{
    Q_OBJECT
    Q_PROPERTY(toolbox::qt::model::Blob* encodedImage READ get_encodedImage NOTIFY encodedImageChanged)
    Q_PROPERTY(QImage image READ get_image WRITE set_image NOTIFY imageChanged)

public:
    Q_INVOKABLE explicit ImageObject(toolbox::qt::model::Document* doc);
    // The initial image records no undo step.
    Q_INVOKABLE ImageObject(toolbox::qt::model::Document* doc, const QImage& image);

    Blob* get_encodedImage() const { return blob().get(); }
    QImage get_image() const;
    void set_image(const QImage& image);

    // Frees the decoded copy; the bytes stay.
    void compact();
    QByteArray pngData() const;
    bool hasPngData() const;
    bool isEmpty() const;

signals:
    void encodedImageChanged();
    void imageChanged();

protected:
    bool assignProperty(const QString& name, sDataPropertyInfo& info, const QVariant& value) override;

private:
    std::shared_ptr<Blob> blob() const { return m_encodedImage.get(); }
    void follow(const std::shared_ptr<Blob>& blob);
    void onBlobChanged();

    mutable QImage m_decoded;
    bool m_writing = false;
    DataProperty<std::shared_ptr<Blob>> m_encodedImage{this, "encodedImage"};
};

} // namespace toolbox::qt::model
