#include "tools/acrohost/Desktop.h"
#include "tools/acrohost/tables/Api.h"

namespace acrohost::api {

// A host that is going away drops what reaches it too late. A missing text
// counts as empty.
void alert(const char* title, const char* text)
{
    if (const std::shared_ptr<Desktop> desktop = runningDesktop())
        desktop->alert(title ? title : "", text ? text : "");
}

void openURL(const char* url)
{
    if (const std::shared_ptr<Desktop> desktop = runningDesktop())
        desktop->openURL(url ? url : "");
}

} // namespace acrohost::api
