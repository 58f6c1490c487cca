#pragma once

#include "plugin/sdk/HFT.h"

#include <memory>
#include <string>
#include <vector>

namespace acrohost {

struct HostState;

// The stand-in PDF editor behind the plug-in interface. One host exists at a
// time; its table functions answer only on the thread that made it.
class Host
{
public:
    Host();
    ~Host();

    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // What a plug-in binds its tables with.
    static const void* lookupTable(const char* tableName, ASVersion version);

    // A new identity for a plug-in the host loads.
    ASExtension addExtension(const std::string& name);

    // Opens the PDF file as the user does: in a new window at the front,
    // made key, titled with the file's name. Throws what the opening threw.
    AVDoc openInWindow(const std::string& path);

    struct Window
    {
        AVDoc view;
        PDDoc document;
        std::string title;
        bool front;
        bool key;
    };
    // The viewer's windows in the order they were opened.
    std::vector<Window> windows() const;

private:
    std::unique_ptr<HostState> m_state;
};

} // namespace acrohost
