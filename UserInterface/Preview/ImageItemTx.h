#pragma once

#include <QImage>
#include <QQuickItem>

namespace qml {

// "ImageItem" of the QML module "FVUI" 1.0: shows a QImage as a texture
// filling the item. A texture is made only when the image changed or no
// longer fits the one held. The texture node is the item's own paint node:
// the software renderer misplaces one nested below a plain node.
class ImageItemTx : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QImage image READ getImage WRITE setImage NOTIFY imageChanged)

public:
    explicit ImageItemTx(QQuickItem* parent = nullptr);

    Q_INVOKABLE QImage getImage() const { return m_image; }
    Q_INVOKABLE void setImage(const QImage& image);

signals:
    void imageChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* container, UpdatePaintNodeData* data) override;
    // The picture follows the item's size.
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QImage m_image;
    // A new texture is due.
    bool m_dirty = false;
};

// Makes "ImageItem" known to QML.
void registerImageItem();

} // namespace qml
