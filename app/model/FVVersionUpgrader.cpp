#include "app/model/FVVersionUpgrader.h"

namespace app::model {

FVVersionUpgrader::FVVersionUpgrader(FVDocument* document, int from, int to)
    : toolbox::qt::model::VersionUpgrader(from, to)
    , m_document(document)
{
}

} // namespace app::model
