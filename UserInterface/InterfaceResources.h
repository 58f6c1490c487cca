#pragma once

// Makes the views and their images under qrc:/qml/ available; once is
// enough, more calls do no harm.
void initInterfaceResources();
