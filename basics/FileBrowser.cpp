/*
 * Offers the folder to the dialog script before asking the desktop to open it.
 */
#include "basics/FileBrowser.h"

#include "basics/DialogScript.h"

#include <QDesktopServices>
#include <QUrl>

namespace aux {

void openFolder(const QString& folder)
{
    DialogCall call("reveal", {});
    call.path = folder;
    // Tests whether an answer exists, not its text, so an empty answer also keeps the desktop out.
    if (DialogScript::instance().answer(call))
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace aux
