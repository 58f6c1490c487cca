/*
 * Detects that an open file has changed by comparing its state at opening with its state now.
 * `take` duplicates a given descriptor or opens the path itself, and the constructor records the
 * first state; `changed` later reads the state again through the same descriptor.
 */
#include "PDF/Objects/SourceFileIdentity.h"

#include "basics/Translate.h"
#include "toolbox/error/exception.h"

#include <QFile>

#include <fcntl.h>

namespace pdf {

std::shared_ptr<const SourceFileIdentity> SourceFileIdentity::take(const QString& path, int descriptor)
{
    // Looked at only: a FIFO in its place does not hold the open up.
    aux::FileDescriptor held(
        descriptor >= 0 ? aux::duplicate(descriptor)
                        : ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!held)
        return nullptr;
    auto identity = std::make_shared<const SourceFileIdentity>(path, std::move(held));
    return identity->m_opened.exists ? identity : nullptr;
}

// `now()` reads `m_held`, so `m_held` must stay declared before `m_opened` in the class: members
// are initialised in declaration order.
SourceFileIdentity::SourceFileIdentity(QString path, aux::FileDescriptor held)
    : m_path(std::move(path))
    , m_held(std::move(held))
    , m_opened(now())
{
}

FileState SourceFileIdentity::now() const
{
    return FileState::ofDescriptor(m_held.get());
}

bool SourceFileIdentity::changed() const
{
    return now() != m_opened;
}

QString sourceChangedText(const QString& path)
{
    return translate("Main Window", "The source file '%1' changed on disk since it was opened; reopen it.").arg(path);
}

void failSourceChanged(const QString& path)
{
    throw toolbox::error::exception(sourceChangedText(path).toUtf8().constData(), false);
}

} // namespace pdf
