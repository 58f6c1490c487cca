/*
 * Ties the release of a plug-in object to the end of its C++ proxy. The base part is destroyed
 * after the destructor body below, so the transport is still there when the release request goes
 * out over it.
 */
#include "PDF/Acrobat/RemoteObject.h"

#include "toolbox/error/event.h"
#include "toolbox/error/exception.h"
#include "toolbox/qt/ui/LongOperation.h"

namespace acrobat {

Transportable::Transportable(TransportPtr transport)
    : m_transport(std::move(transport))
{
}

Transportable::~Transportable() = default;

template <typename FreeMessage>
RemoteObject<FreeMessage>::RemoteObject(TransportPtr transport, std::string handle)
    : Transportable(std::move(transport))
    , m_handle(std::move(handle))
{
}

template <typename FreeMessage>
RemoteObject<FreeMessage>::~RemoteObject()
{
    if (m_handle.empty() || transport()->isBroken())
        return;
    // Nothing may leave a destructor: an escaping exception would end the program.
    try {
        FreeMessage request;
        request.set_handle(m_handle);
        transport()->template call<fvpipe::ResponseOK>(request);
    } catch (const toolbox::qt::ui::OperationCanceled&) {
        // Its operation was canceled or the program is closing: nothing went wrong.
    } catch (const std::exception& e) {
        toolbox::error::reportException(e, TOOLBOX_CALLER);
    } catch (...) {
        toolbox::error::reportException(
            toolbox::error::exception("Unknown error while destructing acrobat::RemoteObject instance.", false),
            TOOLBOX_CALLER);
    }
}

// The member bodies are in this source only, so a further message type needs its own line here to
// link.
template class RemoteObject<fvpipe::RequestDocumentFree>;
template class RemoteObject<fvpipe::RequestOStreamFree>;
template class RemoteObject<fvpipe::RequestDrawingContextFree>;

} // namespace acrobat
