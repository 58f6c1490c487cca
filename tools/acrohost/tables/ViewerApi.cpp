/*
 * Answers the viewer calls of the host's API by passing each on to the viewer held in the host
 * state, or, for alerts, to the running desktop. Callers hold only handles.
 */
#include "tools/acrohost/Desktop.h"
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/document/Documents.h"
#include "tools/acrohost/tables/Api.h"

namespace acrohost::api {

AVDoc AVAppGetActiveDoc()
{
    return hostState().viewer.keyDocument();
}

PDDoc AVDocGetPDDoc(AVDoc doc)
{
    return hostState().viewer.window(doc).document;
}

AVWindow AVDocGetAVWindow(AVDoc doc)
{
    // The result is dropped: the lookup runs only for what it does itself with the handle.
    hostState().viewer.window(doc);
    return Viewer::windowOf(doc);
}

AVDoc AVDocOpenFromPDDocWithTitle(PDDoc doc, ASText tempTitle)
{
    HostState& state = hostState();
    documentOf(doc);
    return state.viewer.open(doc, state.texts.get(tempTitle));
}

void AVWindowBringToFront(AVWindow window)
{
    hostState().viewer.bringToFront(window);
}

void AVWindowBecomeKey(AVWindow window)
{
    hostState().viewer.makeKey(window);
}

// The viewer's alerts are titled "Note"; a missing message counts as empty.
void AVAlertNote(const char* message)
{
    runningDesktop()->alert("Note", message ? message : "");
}

} // namespace acrohost::api
