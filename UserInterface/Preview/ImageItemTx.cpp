/*
 * Draws a QImage as a single texture in a Qt Quick scene. setImage() marks the texture stale and
 * requests a repaint; updatePaintNode() then uploads the image if needed and fits it to the item's
 * size.
 */
#include "UserInterface/Preview/ImageItemTx.h"

#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <QtQml>

namespace qml {

ImageItemTx::ImageItemTx(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag Qt Quick would not call updatePaintNode().
    setFlag(ItemHasContents, true);
}

void ImageItemTx::setImage(const QImage& image)
{
    if (image == m_image)
        return;
    m_image = image;
    emit imageChanged();
    m_dirty = true;
    update();
}

void ImageItemTx::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // A mere move needs no new node, since the scene graph positions the item itself.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode* ImageItemTx::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGSimpleTextureNode*>(previous);
    if (m_image.isNull()) {
        delete node;
        m_dirty = false;
        return nullptr;
    }
    if (!node) {
        node = new QSGSimpleTextureNode;
        // Lets the node delete the old texture when a new one replaces it.
        node->setOwnsTexture(true);
        // A new node has no texture yet; the flag keeps the test below from dereferencing null.
        m_dirty = true;
    }
    if (m_dirty || node->texture()->textureSize() != m_image.size()) {
        node->setTexture(window()->createTextureFromImage(m_image, QQuickWindow::TextureHasMipmaps));
        node->setFiltering(QSGTexture::Linear);
        m_dirty = false;
    }
    node->setRect(QRectF(0, 0, width(), height()));
    return node;
}

void registerImageItem()
{
    qmlRegisterType<ImageItemTx>("FVUI", 1, 0, "ImageItem");
}

} // namespace qml
