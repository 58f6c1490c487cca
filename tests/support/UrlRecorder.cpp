/*
 * Takes over Qt's handling of a few URL schemes and gives it back on destruction.
 */
#include "tests/support/UrlRecorder.h"

#include <QDesktopServices>

namespace folvane::test {

namespace {

const char* const schemes[] = {"file", "http", "https"};

} // namespace

UrlRecorder::UrlRecorder()
{
    // Qt calls the handler by its name, so open must stay a slot taking a QUrl.
    for (const char* scheme : schemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
}

UrlRecorder::~UrlRecorder()
{
    for (const char* scheme : schemes)
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void UrlRecorder::open(const QUrl& url)
{
    opened.append(url);
}

} // namespace folvane::test
