#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <memory>
#include <set>

namespace pdf {
class PhaseImage;
}

namespace declarative {

class PreviewPresenter;

// One imposed sheet of the preview: its picture, whether a better one is on
// its way, and the overlay the view draws over it (slot rectangles in sheet
// points from the top left, page labels, angles, hints). The overlay is
// rebuilt lazily on the first read after a change. GUI thread only.
class SheetProxy : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int index READ index CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QImage image READ image NOTIFY imageChanged)
    Q_PROPERTY(QVariantList rects READ rects NOTIFY marksChanged)
    Q_PROPERTY(QStringList texts READ texts NOTIFY marksChanged)
    Q_PROPERTY(QList<int> angles READ angles NOTIFY marksChanged)
    Q_PROPERTY(QStringList hints READ hints NOTIFY marksChanged)
    Q_PROPERTY(QString pageNumberTemplate READ pageNumberTemplate NOTIFY marksChanged)

public:
    SheetProxy(const PreviewPresenter& presenter, int index);

    int index() const { return m_index; }
    bool loading() const { return m_loading; }
    QImage image() const { return m_image; }
    QVariantList rects() const;
    QStringList texts() const;
    QList<int> angles() const;
    QStringList hints() const;
    QString pageNumberTemplate() const;

    // Shows the renderer's picture; null shows none and keeps loading.
    void setPhaseImage(const std::shared_ptr<pdf::PhaseImage>& picture);
    // Off screen: no picture, not loading.
    void clearImage();
    // The overlay must be rebuilt on its next read.
    void invalidateMarks();

signals:
    void loadingChanged();
    void imageChanged();
    void marksChanged();

private:
    // Brings the overlay up to date; while the sheet cannot be built or the
    // picture is outdated it keeps the old overlay and tries again shortly.
    void updateMarks() const;
    void retryMarksLater() const;
    void reportSheetFailure(const char* message) const;

    const PreviewPresenter& m_presenter;
    const int m_index;
    bool m_loading = true;
    QImage m_image;
    std::int32_t m_imageGeneration = -1;

    mutable bool m_marksDirty = true;
    mutable QVariantList m_rects;
    mutable QStringList m_texts;
    mutable QList<int> m_angles;
    mutable QStringList m_hints;
    mutable QString m_pageNumberTemplate;
    // Failures already reported: the retries repeat them ten times a second.
    mutable std::set<std::string> m_reportedFailures;
};

} // namespace declarative
