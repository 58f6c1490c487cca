#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace folvane::test {

// Stands in for the desktop while it lives: records the file and web URLs the
// program asks to open instead of opening them, so no test leaves the machine.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    UrlRecorder();
    ~UrlRecorder() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url);
};

} // namespace folvane::test
