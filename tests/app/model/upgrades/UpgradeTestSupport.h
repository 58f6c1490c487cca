#pragma once

#include "toolbox/error/event.h"
#include "toolbox/qt/model/VersionUpgrader.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace upgrades_test {

// A stored length from its text form; "null" gives the empty length.
QVariant length(const char* text);

// The document map of a format from 302 on around root.
QVariantMap documentMap(const QVariantMap& root, int version);

// What step makes of in, as the chain runs it.
QVariantMap upgraded(const toolbox::qt::model::VersionUpgrader& step, const QVariantMap& in);

// Collects the error events reported on the test's thread and holds them
// back from the couriers.
class ReportedEvents
{
public:
    // One line per event, "type: message", after checking that each has its
    // message as description and, with stepClass, that class's updateMap on
    // this thread as caller.
    QStringList lines(const char* stepClass = nullptr);

    toolbox::error::event_context context;
};

// The texts of the settings the steps cannot carry over.
extern const char* const pageScaling;
extern const char* const legacyBooklet;
extern const char* const unknownPlacement;
extern const char* const negativeTrims;

// Types as the warnings carry them: shown, or shown and ending a command-line run.
QString shown(const char* text);
QString stopping(const char* text);

// The map registrations every step test needs.
class StepTest : public ::testing::Test
{
protected:
    void SetUp() override;
};

} // namespace upgrades_test
