#include "tests/support/UrlRecorder.h"

#include <QDesktopServices>

namespace folvane::test {

UrlRecorder::UrlRecorder()
{
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

UrlRecorder::~UrlRecorder()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void UrlRecorder::open(const QUrl& url)
{
    opened.append(url);
}

} // namespace folvane::test
