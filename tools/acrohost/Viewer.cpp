/*
 * Keeps the windows as registry entries plus two views of their keys: the stacking order, front
 * first, and the key window. Opening a window changes both, while bringToFront and makeKey each
 * change one, so the front window need not be the key window.
 */
#include "tools/acrohost/Viewer.h"

#include <algorithm>
#include <memory>

namespace acrohost {

AVDoc Viewer::open(PDDoc document, std::string title)
{
    const AVDoc doc = m_windows.add(std::make_unique<ViewerWindow>(ViewerWindow{document, std::move(title)}));
    m_stacking.insert(m_stacking.begin(), Windows::key(doc));
    m_key = Windows::key(doc);
    return doc;
}

ViewerWindow& Viewer::window(AVDoc doc) const
{
    return m_windows.get(doc);
}

ViewerWindow& Viewer::window(AVWindow window) const
{
    return m_windows.get(reinterpret_cast<AVDoc>(window));
}

AVWindow Viewer::windowOf(AVDoc doc)
{
    return reinterpret_cast<AVWindow>(doc);
}

AVDoc Viewer::keyDocument() const
{
    return m_key ? Windows::handle(m_key) : nullptr;
}

void Viewer::bringToFront(AVWindow window)
{
    // Looked up for its check alone: an unknown handle throws here, before the search below could
    // end without a match and leave erase an invalid position.
    this->window(window);
    const auto key = reinterpret_cast<Windows::Key>(window);
    m_stacking.erase(std::find(m_stacking.begin(), m_stacking.end(), key));
    m_stacking.insert(m_stacking.begin(), key);
}

void Viewer::makeKey(AVWindow window)
{
    this->window(window);
    m_key = reinterpret_cast<Windows::Key>(window);
}

std::vector<AVDoc> Viewer::documents() const
{
    std::vector<Windows::Key> keys = m_stacking;
    // Keys are rising serial numbers, so sorted keys give the order of opening.
    std::sort(keys.begin(), keys.end());
    std::vector<AVDoc> result;
    for (const Windows::Key key : keys)
        result.push_back(Windows::handle(key));
    return result;
}

bool Viewer::isFront(AVDoc doc) const
{
    return !m_stacking.empty() && m_stacking.front() == Windows::key(doc);
}

} // namespace acrohost
