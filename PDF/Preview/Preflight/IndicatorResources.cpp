/*
 * Checks that the image of each mark in the current document is known to the file manager.
 * update() walks the marks grouped by resource type, asks for each image under that type and
 * gathers a line for each one not found; a single line is enough for Error.
 */
#include "PDF/Preview/Preflight/IndicatorResources.h"

#include "PDF/Objects/FileManager.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "PDF/Preview/Preflight/PreflightEnums.h"
#include "app/model/FVDocument.h"
#include "app/model/marks/MarkParameters.h"
#include "basics/Translate.h"

namespace pdf::preflight {

IndicatorResources::IndicatorResources()
    : Indicator(translate("Preflight", "Marks validation"),
                translate("Preflight", "Checks that color bars and other marks are loaded well"), QString(),
                {QStringLiteral("app::model::MarksList::MarksListChanged")})
{
}

QString IndicatorResources::okText() const
{
    return translate("Preflight", "Everything is fine");
}

bool IndicatorResources::update()
{
    // Without a current document the map is empty, so the loops do nothing and the check ends in
    // OK.
    const std::shared_ptr<app::model::FVDocument> document = ServiceHooks::instance().currentDocument();
    const auto marks = document ? app::model::marksByResourceType(document.get())
                                : QMap<int, QList<std::shared_ptr<app::model::MarkParameters>>>();
    const std::shared_ptr<FileManager> files = Services::fileManager();
    // Gets one line per mark, not per image: an image missing for two marks is listed twice, each
    // time with that mark's label.
    QString missing;
    for (auto kind = marks.cbegin(); kind != marks.cend(); ++kind) {
        for (const std::shared_ptr<app::model::MarkParameters>& mark : kind.value()) {
            const QString image = mark->property("image").toString();
            if (!files->hasResourceFile(static_cast<eResourceType>(kind.key()), image))
                missing += QStringLiteral("\n  - ") +
                           translate("Preflight", "%1 (used in %2)").arg(image, mark->property("label").toString());
        }
    }
    if (missing.isEmpty())
        setStatus(OK, QString());
    else
        setStatus(Error, translate("Preflight", "Unable to load images:") + missing);
    return true;
}

} // namespace pdf::preflight
