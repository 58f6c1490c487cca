#pragma once

// AcroView: the viewer, its document views and their windows.

#include "plugin/sdk/PDTypes.h"

typedef struct AVDocRec_* AVDoc;
typedef struct AVWindowRec_* AVWindow;

// The viewer stacks its windows front to back; the key window is the one the
// user works in, and its document is the active one (none without windows).
// AVDocOpenFromPDDocWithTitle shows a document in a new window, titled
// tempTitle, at the front and key; the window takes over one of the caller's
// references to the document.
#define ACROVIEW_PROCS(P)                                                                                            \
    P(AVDoc, AVAppGetActiveDoc, ())                                                                                  \
    P(PDDoc, AVDocGetPDDoc, (AVDoc doc))                                                                             \
    P(AVWindow, AVDocGetAVWindow, (AVDoc doc))                                                                       \
    P(AVDoc, AVDocOpenFromPDDocWithTitle, (PDDoc doc, ASText tempTitle))                                             \
    P(void, AVWindowBringToFront, (AVWindow window))                                                                 \
    P(void, AVWindowBecomeKey, (AVWindow window))
