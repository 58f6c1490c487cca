#pragma once

#include "pipe/messages.pb.h"
#include "plugin/VozaruzArorary/AcrobatFont.h"
#include "plugin/VozaruzArorary/AcrobatManageable.h"
#include "plugin/VozaruzArorary/HandleCounter.h"

#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace acrobat {

class AcrobatDocument;
class AcrobatDrawingContext;
class AcrobatOStream;

using AcrobatDocumentPtr = std::shared_ptr<AcrobatDocument>;

// The process-wide registry of the objects the plug-in keeps for the
// application, each under its handle, and the maker of those objects. After
// finalize() it registers and frees nothing and every lookup is empty.
class AcrobatFactory
{
public:
    static AcrobatFactory& instance();
    virtual ~AcrobatFactory();

    AcrobatFactory(const AcrobatFactory&) = delete;
    AcrobatFactory& operator=(const AcrobatFactory&) = delete;

    // Registers the object under its own handle; std::runtime_error for an
    // empty pointer or a handle already registered.
    template <class T>
    void saveManageable(std::shared_ptr<T> object);

    // The object registered under handle, as a T; std::runtime_error for an
    // unknown handle or an object of another kind.
    template <class T>
    std::shared_ptr<T> getManageable(const AcrobatHandle& handle) const;

    // The lookup for work on an object: getManageable, and std::runtime_error
    // "AcrobatFactory: registry is finalized" where that answers nothing.
    template <class T>
    std::shared_ptr<T> requireManageable(const AcrobatHandle& handle) const;
    // std::runtime_error "AcrobatFactory: registry is finalized" after finalize().
    void requireLive() const;

    // Unregisters the object; it goes when its last other owner lets go.
    // std::runtime_error for an unknown handle or an object of another kind.
    template <class T>
    void freeManageable(const AcrobatHandle& handle);

    // Whether an object is registered under handle.
    bool isRegistered(const AcrobatHandle& handle) const { return m_handles.count(handle) > 0; }
    // Every handle registered, in order.
    std::vector<AcrobatHandle> handles() const;

    // The page-content font of the kind, made once; empty when the host
    // failed to make it (reported to the user). std::runtime_error for a kind
    // outside the three fonts, or when the system lacks the font.
    AcrobatFontPtr createFont(fvpipe::eFont kind);

    // Drops every object and font; what others still hold lives on.
    void finalize();

    // A new empty document of the host, registered.
    AcrobatDocumentPtr newDocument(const std::string& title);
    // The PDF file opened in the host and registered, and an empty text; when
    // it does not open, an empty document and "Failed to load document <path>,
    // <host error text>" (reported as a warning). A failed load uses no number.
    std::tuple<AcrobatDocumentPtr, std::string> loadDocument(const std::string& path);
    // The document active in the host under a new handle of its own; empty
    // when none is active.
    AcrobatDocumentPtr getActiveDocument();
    bool hasActiveDocument() const;
    // Whether the active document allows its pages to be copied; false when
    // none is active.
    bool activeDocumentCanBeCopied() const;

    // A new registered drawing context of width × height RGB pixels;
    // std::runtime_error "Drawing context is too large." when its bytes would
    // not fit in 2^31 − 1.
    std::shared_ptr<AcrobatDrawingContext> createDrawingContext(std::size_t width, std::size_t height);

    // A new registered output stream, whose output document is registered too.
    std::shared_ptr<AcrobatOStream> createOStream(const std::string& title);

private:
    AcrobatFactory() = default;

    // A new T under the next handle of kind, registered.
    template <class T, class... Args>
    std::shared_ptr<T> make(const char* kind, Args&&... args)
    {
        auto object = std::make_shared<T>(counter::instance().nextString(kind), std::forward<Args>(args)...);
        saveManageable(object);
        return object;
    }

    // The registered object, checked to be a T; the texts of the failures end
    // with detail.
    template <class T>
    std::shared_ptr<T> registered(const AcrobatHandle& handle, const std::string& detail) const;

    std::unordered_map<AcrobatHandle, std::shared_ptr<AcrobatManageable>> m_handles;
    std::map<fvpipe::eFont, AcrobatFontPtr> m_fonts;
    bool m_finalized = false;
};

template <class T>
void AcrobatFactory::saveManageable(std::shared_ptr<T> object)
{
    if (m_finalized)
        return;
    if (!object)
        throw std::runtime_error("AcrobatFactory: passed object is not manageable");
    const AcrobatHandle& handle = object->handle();
    if (m_handles.count(handle) > 0)
        throw std::runtime_error("AcrobatFactory: manageable object handle collision");
    m_handles.emplace(handle, std::move(object));
}

template <class T>
std::shared_ptr<T> AcrobatFactory::registered(const AcrobatHandle& handle, const std::string& detail) const
{
    const auto found = m_handles.find(handle);
    if (found == m_handles.end())
        throw std::runtime_error("AcrobatFactory: passed handle does not belong to known object" + detail);
    std::shared_ptr<T> object = std::dynamic_pointer_cast<T>(found->second);
    if (!object)
        throw std::runtime_error("AcrobatFactory: found object has wrong type" + detail);
    return object;
}

template <class T>
std::shared_ptr<T> AcrobatFactory::getManageable(const AcrobatHandle& handle) const
{
    if (m_finalized)
        return nullptr;
    return registered<T>(handle, ": " + handle);
}

template <class T>
std::shared_ptr<T> AcrobatFactory::requireManageable(const AcrobatHandle& handle) const
{
    requireLive();
    return getManageable<T>(handle);
}

// The entry goes before the object: its destructor may free other handles
// (an output stream frees its document).
template <class T>
void AcrobatFactory::freeManageable(const AcrobatHandle& handle)
{
    if (m_finalized)
        return;
    std::shared_ptr<T> object = registered<T>(handle, "");
    m_handles.erase(handle);
    object.reset();
}

} // namespace acrobat
