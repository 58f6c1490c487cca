#pragma once

#include "app/model/FVDocument.h"

#include <QByteArray>

namespace upgrades_test {

// A preset file of tests/data/presets, compiled in.
QByteArray presetFixture(const char* name);

// Loads preset bytes into document as the presets folder does.
void loadPreset(app::model::FVDocument& document, QByteArray bytes);

} // namespace upgrades_test
