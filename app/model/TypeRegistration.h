#pragma once

#include <functional>

namespace app::model {

// Registers every type the model keeps in variants, with its converters,
// comparators and stream operators. Must run before the first model object is
// built; runs its body once per process.
void registerMetaTypes();

// Registrations that belong to layers above the model. Each layer's start-up
// code fills in its group; registerMetaTypes runs them in its own order.
enum class LaterLayerTypes {
    PdfValues,        // value pointers of the PDF object model
    InterfaceObjects, // pointers of the interface classes, by class name
    QmlImageItem,     // the image item of the QML module "FVUI"
    PreflightQml,     // the preflight indicator types
};

// Sets the registration of one group, replacing an earlier one. Set on the
// main thread; one set after registerMetaTypes has run is run at once.
void setRegistrationHook(LaterLayerTypes group, std::function<void()> registration);

} // namespace app::model
