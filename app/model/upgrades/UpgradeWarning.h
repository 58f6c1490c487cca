#pragma once

#include "toolbox/error/event.h"

#include <QString>

namespace app::model::upgrades {

// The event types of the settings an upgrade step cannot carry over.
constexpr int shownWarning = toolbox::error::event::show;
// Also ends a command-line run.
constexpr int stoppingWarning = toolbox::error::event::show | toolbox::error::event::terminating;

// Tells the user of a setting that could not be carried over. The text,
// already translated, is the event's message and its description; the step
// goes on either way.
void reportUpgradeWarning(const QString& text, const toolbox::error::caller& where, int type);

} // namespace app::model::upgrades
