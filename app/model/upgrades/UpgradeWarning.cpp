/*
 * Converts a translated text to UTF-8 once and reports it as both message and description.
 */
#include "app/model/upgrades/UpgradeWarning.h"

namespace app::model::upgrades {

void reportUpgradeWarning(const QString& text, const toolbox::error::caller& where, int type)
{
    const std::string utf8 = text.toUtf8().toStdString();
    toolbox::error::report(utf8, utf8, where, type);
}

} // namespace app::model::upgrades
