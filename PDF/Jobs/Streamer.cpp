/*
 * Writes imposed sheets to an output stream, either into a file for an export or into memory for a
 * preview image. Both ways meet in writeDecoratedSheet, which takes the sheet with its colours
 * already resolved, because that step must come before any document lock. An export locks the
 * source page by page and checks before and after the sheets that its file has not changed. A
 * preview is split in two: renderRequest resolves the colours, then renderSheet draws while its
 * caller holds the source's lock.
 */
#include "PDF/Jobs/Streamer.h"

#include "PDF/Jobs/PDFTextPresenterCurves.h"
#include "PDF/Jobs/RequiredService.h"
#include "PDF/Objects/ColorManager.h"
#include "PDF/Objects/ColorUtility.h"
#include "PDF/Objects/DocumentLock.h"
#include "PDF/Objects/DocumentPath.h"
#include "PDF/Objects/FileManager.h"
#include "PDF/Objects/IPDFBitmap.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFLibrary.h"
#include "PDF/Objects/IPDFOStream.h"
#include "PDF/Objects/Scanner.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "PDF/Objects/SourceFileIdentity.h"
#include "PDF/Objects/SourceManager.h"
#include "basics/Settings.h"
#include "toolbox/error/exception.h"
#include "toolbox/qt/ui/LongOperation.h"
#include "toolbox/qt/ui/ThreadWork.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace pdf {

namespace {

// Without a flag the work counts as not aborted.
bool aborted(Streamer::AbortFlag abort)
{
    return abort && abort->load();
}

IPDFDocumentPtr currentSource()
{
    return required(Services::sourceManager())->document();
}

// What another program cut or rewrote is read as objects gone.
void refuseChangedSource()
{
    const QString changed = required(Services::sourceManager())->changedSourceFile();
    if (!changed.isEmpty())
        failSourceChanged(changed);
}

// Never freed: a process that ends without freeing holds them to its end.
void leaveToProcessEnd(std::shared_ptr<const void> object)
{
    // The vector itself is on the heap and never deleted: a plain static vector would be destroyed
    // at exit and let go of the objects then.
    static auto* const kept = new std::vector<std::shared_ptr<const void>>;
    kept->push_back(std::move(object));
}

// Asked before any lock is taken: the colour manager reads the documents' colours
// under their own locks. A sheet's marks name the same few colours many times
// over: each name is turned into a colour once per sheet.
Streamer::Decorations resolveDecorations(const imposition::Sheet& sheet)
{
    ColorManager& manager = *required(Services::colorManager());
    std::map<std::string, ColorPtr> resolved;
    const auto color = [&](const std::string& name) {
        auto found = resolved.find(name);
        if (found == resolved.end())
            found = resolved.emplace(name, manager.colorFromName(name)).first;
        return found->second;
    };
    Streamer::Decorations decorations;
    for (const RectParameters& rect : sheet.rects)
        decorations.rects.push_back({rect.rect, color(rect.strokeColor), rect.strokeWidth, color(rect.fillColor)});
    for (const LineParameters& line : sheet.lines)
        decorations.lines.push_back({line.pt1, line.pt2, color(line.color), line.width, line.dashes, line.dashPhase});
    for (const TextParameters& text : sheet.texts) {
        TextDrawParams params;
        params.text = text.text;
        params.font = text.font;
        params.fontSize = text.fontSize;
        params.rectTarget = text.rectTarget;
        params.angle = text.angle;
        params.alignment = static_cast<std::int32_t>(text.align);
        params.color = color(text.color);
        params.backgroundColor = color(text.backgroundColor);
        params.backgroundMargin = text.backgroundMargin;
        params.centerAcross = text.centerAcross;
        params.overprint = text.overprint ? OStreamPathParams::kStrokeOverprint | OStreamPathParams::kFillOverprint : 0;
        decorations.texts.push_back(std::move(params));
    }
    return decorations;
}

// The export reads the source under its lock; the preview's caller holds it already
// and draws the preview's stand-in for the page.
void placePage(IPDFOStream& stream, IPDFDocument& source, const imposition::sPlacedPage& placed, bool forExport)
{
    // Declared outside the condition so that an export keeps the lock until the page has been
    // added to the stream, not just until it has been fetched.
    DocumentLockPtr lock;
    if (forExport)
        lock = DocumentLock::acquire(source.getMutex(), "Streamer::writeSheet()");
    IPDFPagePtr page = source.getPage(static_cast<std::uint64_t>(placed.nPage));
    const auto& substitute = ServiceHooks::instance().previewPageSubstitute;
    if (!forExport && page && substitute)
        page = substitute(page);
    // With no page to draw, the place stays empty and the rest of the sheet is still written.
    if (page)
        stream.addPage(
            {page, placed.rcBleedTarget, placed.rectSource, static_cast<eRotation>(placed.angle), eFlip::None});
}

} // namespace

void Streamer::writeSheet(const IPDFOStreamPtr& stream, const imposition::SheetConstPtr& sheet, bool forExport,
                          AbortFlag abort) const
{
    // Both arguments are evaluated before the call begins, so the colours are resolved before the
    // first lock is taken inside it.
    writeDecoratedSheet(stream, sheet, resolveDecorations(*sheet), currentSource(), forExport, abort);
}

// The order of the calls is the stacking order: images marked beforePages, pages, the other
// images, rectangles, lines, and texts on top. An abort among the pages returns without endPage,
// so the stream must not be finished afterwards.
void Streamer::writeDecoratedSheet(const IPDFOStreamPtr& stream, const imposition::SheetConstPtr& sheet,
                                   const Decorations& decorations, const IPDFDocumentPtr& source, bool forExport,
                                   AbortFlag abort) const
{
    // Only compared with a mark file's mutex, never locked through this pointer. An export names
    // none, since placePage gives its lock back after each page.
    const std::mutex* heldByCaller = !forExport && source ? &source->getMutex() : nullptr;

    stream->beginPage({0, 0, sheet->size.width, sheet->size.height},
                      sheet->flipped ? eRotation::Rotation180 : eRotation::Rotation0);
    if (!sheet->trimBox.isEmpty())
        stream->setPageBox(ePageBoxType::TrimBox, sheet->trimBox);

    for (const ImageParameters& image : sheet->images)
        if (image.beforePages)
            writeImage(*stream, image, abort, heldByCaller);

    // An export writes the real pages whatever the preview setting says; a preview with page
    // previews switched off gets a grey box in place of each page.
    if (forExport || Settings::instance().showPagePreviews()) {
        for (const imposition::sPlacedPage& placed : sheet->pages) {
            if (aborted(abort))
                return;
            if (placed.nPage == -1)
                continue;
            // Tested only once a place really has a page, so a sheet of empty places can be
            // written with no document open.
            if (!source)
                throw std::logic_error("No source document is open.");
            placePage(*stream, *source, placed, forExport);
        }
    } else {
        const ColorPtr grey = ColorUtility::fromRGB(0.95f, 0.95f, 0.95f);
        for (const imposition::sPlacedPage& placed : sheet->pages)
            if (placed.nPage != -1)
                stream->addRect({placed.rcBleedTarget, nullptr, 0, grey});
    }

    for (const ImageParameters& image : sheet->images)
        if (!image.beforePages)
            writeImage(*stream, image, abort, heldByCaller);
    for (const OStreamRectParams& rect : decorations.rects)
        stream->addRect(rect);
    for (const OStreamLineParams& line : decorations.lines)
        stream->addLine(line);
    PDFTextPresenterCurves texts(stream);
    for (const TextDrawParams& text : decorations.texts)
        texts.drawText(text);
    stream->endPage();
}

// Draws a page of a mark file, or of the placeholder when no loaded file matches the name. An
// image without either is an error, not a gap on the sheet.
void Streamer::writeImage(IPDFOStream& stream, const ImageParameters& image, AbortFlag abort,
                          const std::mutex* heldByCaller) const
{
    if (aborted(abort))
        return;
    const FileManager& files = *required(Services::fileManager());
    const QString name = QString::fromUtf8(image.strImageName.c_str());
    FileManager::sPDFFilePtr file = files.findResourceFileByPath(name);
    if (!file)
        file = files.placeholderForFileName(name);
    if (!file || !file->document)
        throw std::runtime_error("The mark file " + image.strImageName + " is not loaded.");

    IPDFDocument& document = *file->document;
    // In the mark files' rank whatever else the file is: the caller may hold its source.
    DocumentLockPtr lock;
    // The mark file can be the very document the preview's caller has locked. A std::mutex must
    // not be locked again by the thread that holds it, so the lock is left out in that case.
    if (&document.getMutex() != heldByCaller)
        lock = DocumentLock::acquireMarkFile(document.getMutex(), "Streamer::writeImage()");
    const std::uint64_t pages = document.getPageCount();
    // Also keeps the remainder below from dividing by zero.
    if (pages == 0)
        return;
    // Page numbers past the end start over: in a file of 3 pages, 4 gives 4 % 3 = 1, the second
    // page.
    const IPDFPagePtr page = document.getPage(static_cast<std::uint64_t>(image.page) % pages);
    stream.addImage({page, image.rectTarget, static_cast<eRotation>(image.angle), eFlip::None, image.tile});
}

Streamer::RenderRequest Streamer::renderRequest(int width, int height, imposition::SheetConstPtr sheet,
                                                IPDFDocumentPtr source) const
{
    // Done in a statement of its own because the next one moves the sheet away.
    Decorations decorations = resolveDecorations(*sheet);
    return {width, height, std::move(sheet), std::move(source), std::move(decorations)};
}

// A null image means the work was aborted; a page that could not be rendered throws instead, so a
// caller can tell the two apart.
QImage Streamer::renderSheet(const RenderRequest& request, AbortFlag abort) const
{
    if (aborted(abort))
        return {};
    const IPDFOStreamPtr stream = required(Services::library())->createOStream("MEMORY");
    writeDecoratedSheet(stream, request.sheet, request.decorations, request.source, false, abort);
    // An aborted page is left open; finishing the document would refuse it.
    if (aborted(abort))
        return {};
    const IPDFDocumentPtr document = stream->finalizeAndReturnDocument();

    QImage image;
    if (document->getPageCount() > 0) {
        const IPDFBitmapPtr bitmap =
            Services::renderPage(document->getPage(0), {request.width, request.height}, ePageBoxType::CropBox);
        if (bitmap)
            image = bitmap->getImage();
    }
    if (image.isNull())
        throw toolbox::error::exception("Page rendering returned empty image.", false);
    return image;
}

// Returns true once the document is written and false when the export was cancelled; other
// failures leave as exceptions. The operation and the abort flag are both optional, and either one
// can cancel.
bool Streamer::exportToDestination(const QString& path, const SheetsProvider& provider,
                                   toolbox::qt::ui::LongOperation* operation, AbortFlag abort) const
{
    const std::shared_ptr<Scanner> scanner = Services::scanner();
    // Held in a local so that the pause spans the whole export, whichever way it ends.
    const Scanner::PausePtr pause = scanner ? scanner->pause() : nullptr;
    const std::function<bool()> cancelled = [operation, abort] {
        return (operation && operation->canceled()) || aborted(abort);
    };
    // What waits deep inside, an engine for its host or the save for its file, hears the cancel too.
    const toolbox::qt::ui::ThreadWork work(cancelled);
    try {
        return writeAndShow(path, provider, operation, cancelled);
    } catch (const toolbox::qt::ui::OperationCanceled&) {
        // Given up by whoever gave up the work around the export.
        if (!cancelled())
            throw;
        return false;
    }
}

bool Streamer::writeAndShow(const QString& path, const SheetsProvider& provider,
                            toolbox::qt::ui::LongOperation* operation, const std::function<bool()>& cancelled) const
{
    refuseChangedSource();
    const IPDFOStreamPtr stream = required(Services::library())->createOStream(enginePath(path));
    for (int place = 0; place < provider.count; ++place) {
        const imposition::SheetPtr sheet = provider.sheet(place);
        // Dropping the stream unfinished writes nothing.
        if (cancelled())
            return false;
        // Reports the share of sheets finished before this one: at place 3 of 4 it is 0.75, so the
        // loop itself never reports 1.
        if (operation)
            operation->setProgress(static_cast<double>(place) / provider.count);
        // The abort flag is not handed on: a sheet given up halfway would leave its page open, so
        // the loop looks for a cancel between whole sheets.
        writeSheet(stream, sheet, true);
    }
    // A cancel during the last sheet comes after the loop's last look.
    if (cancelled())
        return false;
    // The sheets' objects were read meanwhile.
    refuseChangedSource();

    // Declared outside the block so that the source's lock covers the finishing of the document
    // but is released before the hook below runs.
    IPDFDocumentPtr document;
    {
        const IPDFDocumentPtr source = currentSource();
        const DocumentLockPtr lock =
            source ? DocumentLock::acquire(source->getMutex(), "Streamer::exportToDestination()") : nullptr;
        document = stream->finalizeAndReturnDocument();
    }
    const ServiceHooks& hooks = ServiceHooks::instance();
    if (hooks.showExportedDocument)
        hooks.showExportedDocument(document);
    // Written, synced and closed by now.
    if (hooks.endsWithoutFreeing) {
        leaveToProcessEnd(stream);
        leaveToProcessEnd(document);
    }
    return true;
}

// For sheets that are already generated. The lambda holds its own copy of the list, so the
// provider keeps the sheets alive by itself.
bool Streamer::exportJobToDestination(const QString& path, const std::vector<imposition::SheetPtr>& sheets,
                                      toolbox::qt::ui::LongOperation* operation) const
{
    return exportToDestination(
        path, {static_cast<int>(sheets.size()), [sheets](int place) { return sheets.at(place); }}, operation);
}

} // namespace pdf
