#include "UserInterface/Preview/ImageItemTx.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QtQml>

namespace qml {

ImageItemTx::ImageItemTx(QQuickItem* parent) : QQuickItem(parent)
{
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

QSGNode* ImageItemTx::updatePaintNode(QSGNode* container, UpdatePaintNodeData*)
{
    if (!container)
        container = new QSGNode;
    if (m_node && m_node->texture() && m_node->texture()->textureSize() != m_image.size())
        m_dirty = true;
    if (m_dirty) {
        if (m_image.isNull()) {
            container->removeAllChildNodes();
            delete m_node;
            m_node = nullptr;
        } else {
            if (!m_node) {
                m_node = window()->createImageNode();
                m_node->setOwnsTexture(true);
            }
            m_node->setTexture(window()->createTextureFromImage(m_image, QQuickWindow::TextureHasMipmaps));
            m_node->setFiltering(QSGTexture::Linear);
            if (container->childCount() == 0)
                container->appendChildNode(m_node);
        }
        m_dirty = false;
    }
    if (m_node)
        m_node->setRect(QRectF(0, 0, width(), height()));
    return container;
}

void registerImageItem()
{
    qmlRegisterType<ImageItemTx>("FVUI", 1, 0, "ImageItem");
}

} // namespace qml
