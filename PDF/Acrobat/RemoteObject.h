#pragma once

#include "PDF/Acrobat/Transport.h"

#include <string>

namespace acrobat {

// Keeps the transport alive for as long as a proxy of the engine exists.
class Transportable
{
public:
    explicit Transportable(TransportPtr transport);
    virtual ~Transportable();

    const TransportPtr& transport() const { return m_transport; }

private:
    TransportPtr m_transport;
};

// A proxy of an object the plug-in keeps under a handle; the object is released
// with a `FreeMessage` when the proxy goes.
template <typename FreeMessage>
class RemoteObject : public Transportable
{
public:
    RemoteObject(TransportPtr transport, std::string handle);
    // Sends the release request unless the handle is empty or the link broken;
    // a failure is reported, never thrown.
    ~RemoteObject() override;

    RemoteObject(const RemoteObject&) = delete;
    RemoteObject& operator=(const RemoteObject&) = delete;

    const std::string& handle() const { return m_handle; }

protected:
    // Has the plug-in create the object; the handle stays empty when that fails.
    template <typename CreateRequest>
    void createRemote(const CreateRequest& request)
    {
        m_handle = transport()->template call<fvpipe::ResponseObjectHandle>(request)->handle();
    }

private:
    std::string m_handle;
};

} // namespace acrobat
