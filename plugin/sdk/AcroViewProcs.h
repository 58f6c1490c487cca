#pragma once

// AcroView: the viewer, its document views and their windows.

#include "plugin/sdk/PDTypes.h"

typedef struct AVDocRec_* AVDoc;
typedef struct AVWindowRec_* AVWindow;
typedef struct AVMenubarRec_* AVMenubar;
typedef struct AVMenuRec_* AVMenu;
typedef struct AVMenuItemRec_* AVMenuItem;
typedef struct AVIconRec_* AVIcon;
typedef ASInt32 AVMenuIndex;
typedef ASUns16 AVFlagBits16;

// What AVMenubarGetMenuIndex answers for a menu that is not shown on the menu
// bar.
constexpr AVMenuIndex BAD_MENU_INDEX = -1;
// A position at or past the end of the menu bar or of a menu appends.
constexpr AVMenuIndex APPEND_MENU = 9999;
constexpr AVMenuIndex APPEND_MENUITEM = 9999;
constexpr char NO_SHORTCUT = 0;

// The procedures behind a menu item's callbacks (made with ASCallbackCreate):
// its command, and the test the viewer asks whenever it needs the item's
// state. Both get the client data given with the callback.
typedef void (*AVExecuteProc)(void* clientData);
typedef ASBool (*AVComputeEnabledProc)(void* clientData);

// The viewer stacks its windows front to back; the key window is the one the
// user works in, and its document is the active one (none without windows).
// AVDocOpenFromPDDocWithTitle shows a document in a new window, titled
// tempTitle, at the front and key; the window takes over one of the caller's
// references to the document.
// AVAlertNote shows a message in an alert of the viewer's own and returns
// once it is dismissed.
// Menus and menu items are counted references: AVMenuNew, AVMenuItemNew and
// AVMenubarAcquireMenuByName hand the caller one, the menu bar holds one of
// each menu on it (until AVMenuRemove) and a menu one of each of its items. A
// menu shown on the menu bar may be hidden, and then has no index there.
#define ACROVIEW_PROCS(P)                                                                                              \
    P(AVDoc, AVAppGetActiveDoc, ())                                                                                    \
    P(PDDoc, AVDocGetPDDoc, (AVDoc doc))                                                                               \
    P(AVWindow, AVDocGetAVWindow, (AVDoc doc))                                                                         \
    P(AVDoc, AVDocOpenFromPDDocWithTitle, (PDDoc doc, ASText tempTitle))                                               \
    P(void, AVWindowBringToFront, (AVWindow window))                                                                   \
    P(void, AVWindowBecomeKey, (AVWindow window))                                                                      \
    P(AVMenubar, AVAppGetMenubar, ())                                                                                  \
    P(AVMenu, AVMenuNew, (const char* title, const char* name, ASExtension owner))                                     \
    P(void, AVMenubarAddMenu, (AVMenubar menubar, AVMenu menu, AVMenuIndex position))                                  \
    P(AVMenu, AVMenubarAcquireMenuByName, (AVMenubar menubar, const char* name))                                       \
    P(AVMenuIndex, AVMenubarGetMenuIndex, (AVMenubar menubar, AVMenu menu))                                            \
    P(void, AVMenuRemove, (AVMenu menu))                                                                               \
    P(void, AVMenuRelease, (AVMenu menu))                                                                              \
    P(AVMenuItem, AVMenuItemNew,                                                                                       \
      (const char* title, const char* name, AVMenu submenu, ASBool longMenusOnly, char shortcut, AVFlagBits16 flags,   \
       AVIcon icon, ASExtension owner))                                                                                \
    P(void, AVMenuItemSetExecuteProc, (AVMenuItem item, ASCallback proc, void* clientData))                            \
    P(void, AVMenuItemSetComputeEnabledProc, (AVMenuItem item, ASCallback proc, void* clientData))                     \
    P(void, AVMenuAddMenuItem, (AVMenu menu, AVMenuItem item, AVMenuIndex position))                                   \
    P(void, AVMenuItemRelease, (AVMenuItem item))                                                                      \
    P(void, AVAlertNote, (const char* message))
