#pragma once

#include <QImage>
#include <QQuickItem>

class QSGImageNode;

namespace qml {

// "ImageItem" of the QML module "FVUI" 1.0: shows a QImage as a texture
// filling the item. A texture is made only when the image changed or no
// longer fits the one held.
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

private:
    QImage m_image;
    // Owned by the scene graph once attached.
    QSGImageNode* m_node = nullptr;
    bool m_dirty = false;
};

// Makes "ImageItem" known to QML.
void registerImageItem();

} // namespace qml
