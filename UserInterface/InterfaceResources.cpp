#include "UserInterface/InterfaceResources.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialisers must be.
void initInterfaceResources()
{
    Q_INIT_RESOURCE(views);
    Q_INIT_RESOURCE(interfaceImages);
}
