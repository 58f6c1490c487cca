#include "PDF/Preview/PreviewServices.h"

#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Preview/Preflight/Dashboard.h"
#include "PDF/Preview/Preflight/QmlTypes.h"
#include "app/model/TypeRegistration.h"

namespace pdf {

void registerPreviewServices()
{
    ServiceHooks::instance().dashboard = [] { return std::make_shared<preflight::Dashboard>(); };
    app::model::setRegistrationHook(app::model::LaterLayerTypes::PreflightQml, preflight::registerQmlTypes);
}

} // namespace pdf
