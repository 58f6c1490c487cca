#pragma once

#include "PDF/Imposition/Sheet.h"
#include "PDF/Jobs/SheetsProvider.h"
#include "PDF/Jobs/TextDrawParams.h"
#include "PDF/Objects/EnginePointers.h"
#include "PDF/Objects/OStreamParams.h"

#include <QImage>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace toolbox::qt::ui {
class LongOperation;
}

namespace pdf {

// Turns imposed sheets into PDF pages: every sheet of a job into the output file of
// the active engine, or one sheet into an image for the preview. Holds nothing; what
// it needs it asks the service registry for at the call.
//
// Source pages are read under their document's lock: the export takes it around each
// placement and around finishing the file, so the preview can draw in between; the
// preview renders under the lock its caller holds. A sheet's colours are resolved
// before either: the colour manager reads the documents' colours under their locks.
class Streamer
{
public:
    // A stop asked for from another thread; may be null.
    using AbortFlag = const std::atomic<bool>*;

    // What a sheet draws after its pages, colour names turned into colours.
    struct Decorations
    {
        std::vector<OStreamRectParams> rects;
        std::vector<OStreamLineParams> lines;
        std::vector<TextDrawParams> texts;
    };

    struct RenderRequest
    {
        // Pixels.
        int width = 0;
        int height = 0;
        imposition::SheetConstPtr sheet;
        // The source whose lock the caller holds while it renders: its pages are
        // drawn, whatever source is current by then.
        IPDFDocumentPtr source;
        // Resolved by `renderRequest`.
        Decorations decorations;
    };

    // One page of the current source: marks drawn before the pages, the placed
    // pages (for the preview without page previews, grey areas instead), the other
    // marks, rectangles, lines and texts. An abort leaves the page unfinished.
    void writeSheet(const IPDFOStreamPtr& stream, const imposition::SheetConstPtr& sheet, bool forExport,
                    AbortFlag abort = nullptr) const;
    // The request to draw the sheet of the source at that size in pixels, its
    // colours resolved: made before the caller takes the source document's lock.
    RenderRequest renderRequest(int width, int height, imposition::SheetConstPtr sheet, IPDFDocumentPtr source) const;
    // The sheet drawn at the requested size; a null image when aborted. Throws
    // toolbox::error::exception "Page rendering returned empty image." when nothing
    // could be rendered. The caller holds the request's source's lock.
    QImage renderSheet(const RenderRequest& request, AbortFlag abort = nullptr) const;
    // Writes every sheet of the provider into the file at the path, the page
    // scanner paused meanwhile; true once it is written. The operation's cancel
    // and the abort flag cancel it, heard between sheets and, as the work of the
    // thread (toolbox::qt::ui::ThreadWork), by the engine while it saves: false
    // then, with nothing written and the path left alone. A source whose file
    // changed since it was opened (SourceManager::changedSourceFile), looked at
    // before the sheets and before the file are written, fails the export with
    // sourceChangedText, as the engine does for source objects it could not read.
    bool exportToDestination(const QString& path, const SheetsProvider& provider,
                             toolbox::qt::ui::LongOperation* operation = nullptr, AbortFlag abort = nullptr) const;
    bool exportJobToDestination(const QString& path, const std::vector<imposition::SheetPtr>& sheets,
                                toolbox::qt::ui::LongOperation* operation = nullptr) const;

private:
    // The export's work: every sheet written, then the document shown; false
    // when cancelled.
    bool writeAndShow(const QString& path, const SheetsProvider& provider, toolbox::qt::ui::LongOperation* operation,
                      const std::function<bool()>& cancelled) const;
    void writeDecoratedSheet(const IPDFOStreamPtr& stream, const imposition::SheetConstPtr& sheet,
                             const Decorations& decorations, const IPDFDocumentPtr& source, bool forExport,
                             AbortFlag abort) const;
    // heldByCaller: the source's mutex when the caller holds it; a mark file
    // sharing it is not locked again.
    void writeImage(IPDFOStream& stream, const ImageParameters& image, AbortFlag abort,
                    const std::mutex* heldByCaller) const;
};

} // namespace pdf
