#pragma once

#include "plugin/sdk/AcroViewProcs.h"
#include "tools/acrohost/Registry.h"

#include <string>
#include <vector>

namespace acrohost {

// One document view: a window showing a document, which it holds open.
struct ViewerWindow
{
    PDDoc document;
    std::string title;
};

// The host's windows, headless: stacked front to back, one of them the key
// window, whose document is the active one. A window and its document view
// share one handle.
class Viewer
{
public:
    // Shows document in a new window at the front, made key; the window takes
    // over one reference to the document.
    AVDoc open(PDDoc document, std::string title);

    ViewerWindow& window(AVDoc doc) const;
    ViewerWindow& window(AVWindow window) const;
    static AVWindow windowOf(AVDoc doc);

    // Null without windows.
    AVDoc keyDocument() const;
    void bringToFront(AVWindow window);
    void makeKey(AVWindow window);

    // In the order they were opened.
    std::vector<AVDoc> documents() const;
    bool isFront(AVDoc doc) const;

private:
    using Windows = Registry<AVDoc, ViewerWindow>;

    Windows m_windows{"document view"};
    // Front first.
    std::vector<Windows::Key> m_stacking;
    Windows::Key m_key = 0;
};

} // namespace acrohost
