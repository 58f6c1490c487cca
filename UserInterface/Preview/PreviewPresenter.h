#pragma once

#include "basics/MessageDispatcher.h"

#include <QList>
#include <QObject>
#include <QSizeF>
#include <QVariant>

#include <utility>

namespace declarative {

class SheetProxy;

// The preview's side facing QML (`app.preview`): one SheetProxy per imposed
// sheet, the zoom, the sheet size and the overlay options. Each refresh asks
// the preview renderer for the pictures of the visible sheets only, and stops
// once none of them is loading. GUI thread only.
class PreviewPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> sheets READ sheets NOTIFY sheetsChanged)
    Q_PROPERTY(int sheetWidth READ sheetWidth NOTIFY sheetWidthChanged)
    Q_PROPERTY(int sheetHeight READ sheetHeight NOTIFY sheetHeightChanged)
    Q_PROPERTY(float zoom READ zoom WRITE setZoom NOTIFY zoomChanged)
    Q_PROPERTY(bool showPageNumbers READ showPageNumbers NOTIFY pageFrameOptionsChanged)
    Q_PROPERTY(bool showPageFrames READ showPageFrames NOTIFY pageFrameOptionsChanged)
    Q_PROPERTY(bool showPageTops READ showPageTops NOTIFY pageFrameOptionsChanged)

public:
    explicit PreviewPresenter(QObject* parent = nullptr);
    ~PreviewPresenter() override;

    QList<QObject*> sheets() const;
    int sheetWidth() const { return static_cast<int>(m_sheetSize.width()); }
    int sheetHeight() const { return static_cast<int>(m_sheetSize.height()); }
    float zoom() const { return m_zoom; }
    void setZoom(float zoom);
    bool showPageNumbers() const { return m_showPageNumbers; }
    bool showPageFrames() const { return m_showPageFrames; }
    bool showPageTops() const { return m_showPageTops; }

    // The sheets now on screen, both ends included; refreshes.
    Q_INVOKABLE void visibleRangeHint(int from, int to);

public slots:
    void onInvalidate(MessageDispatcher::Subject subj, MessageDispatcher::SenderPtr sender, QVariant data);
    void onSettingsParameterChanged(QString param);

signals:
    void sheetsChanged();
    void sheetWidthChanged();
    void sheetHeightChanged();
    void zoomChanged();
    void pageFrameOptionsChanged();

private:
    void rebuild(bool sizeChanged);
    void refresh();
    void setSheetCount(int count);
    void readOverlayOptions();
    // The picture size of the sheet on the screen showing the main window.
    QSize requestedPixels() const;

    QList<SheetProxy*> m_sheets;
    QSizeF m_sheetSize{-1, -1};
    float m_zoom = 1.0f;
    std::pair<int, int> m_visibleRange{0, 0};
    bool m_needsUpdate = true;
    bool m_showPageNumbers = true;
    bool m_showPageFrames = true;
    bool m_showPageTops = true;
};

} // namespace declarative
