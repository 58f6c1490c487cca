#include "PDF/Objects/ColorUtility.h"

#include <QFile>

#include <stdexcept>

// Resources of a static library are registered by name before first use.
static void registerProfileResources()
{
    Q_INIT_RESOURCE(profiles);
}

namespace pdf {

QByteArray ColorUtility::Profiles::sRGB2014()
{
    static const QByteArray profile = [] {
        registerProfileResources();
        QFile file(QStringLiteral(":/profiles/sRGB2014.icc"));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("The built-in sRGB profile is missing.");
        return file.readAll();
    }();
    return profile;
}

} // namespace pdf
