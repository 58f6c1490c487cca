/*
 * Runs a single upgrade step on a map built by hand and turns what it reports into text lines that
 * a test can compare. documentMap() and length() build the input, upgraded() calls the step, and
 * ReportedEvents gathers the events raised meanwhile. It therefore has to exist before upgraded()
 * is called, and lines() has to be read afterwards. shown() and stopping() build the lines to
 * expect.
 */
#include "tests/app/model/upgrades/UpgradeTestSupport.h"

#include "app/model/TypeRegistration.h"
#include "toolbox/units/multi_unit.h"

namespace upgrades_test {

const char* const pageScaling = "This preset uses page scaling factor which is not supported.\n\n"
                                "Please adjust the preset and re-save it.";
const char* const legacyBooklet = "This preset uses old legacy 'Booklet' layout which is not supported anymore.\n\n"
                                  "Please adjust the preset with new 'Booklet' layout and re-save it.";
const char* const unknownPlacement = "This preset uses unknown or unsupported content placement mode.\n\n"
                                     "Check the 'Content placement' and 'Margins' parameters on the 'Sheet' page.";
const char* const negativeTrims = "This preset uses negative trim box offsets which are no longer supported.\n\n"
                                  "The offsets were reset to zero.\n\n"
                                  "Check the 'Override Boxes' section of the 'Source' page.";

QVariant length(const char* text)
{
    return QVariant::fromValue(toolbox::paper::universal_t::fromString(QString::fromLatin1(text)));
}

QVariantMap documentMap(const QVariantMap& root, int version)
{
    return {{"type", "app::model::FVDocument"}, {"version", version}, {"root", root}};
}

QVariantMap upgraded(const toolbox::qt::model::VersionUpgrader& step, const QVariantMap& in)
{
    // The step starts from an empty output, so a key it does not write is missing from the result.
    QVariantMap out;
    step.updateMap(in, out, QStringLiteral("Root"));
    return out;
}

QStringList ReportedEvents::lines(const char* stepClass)
{
    QStringList lines;
    for (const toolbox::error::event& e : context.events()) {
        EXPECT_EQ(e.description(), e.message());
        if (stepClass) {
            // The opening parenthesis ends the method name, so a longer name that begins with
            // updateMap does not match.
            const std::string updateMap = std::string("app::model::") + stepClass + "::updateMap(";
            EXPECT_NE(e.where().function.find(updateMap), std::string::npos) << e.where().function;
            EXPECT_EQ(e.where().thread, std::this_thread::get_id());
        }
        // The message is filled in last, so a percent sign followed by a digit in it is not taken
        // for a placeholder.
        lines.append(QStringLiteral("%1: %2").arg(e.eventType()).arg(QString::fromStdString(e.message())));
    }
    return lines;
}

QString shown(const char* text)
{
    return QStringLiteral("1: ") + QString::fromUtf8(text);
}

QString stopping(const char* text)
{
    return QStringLiteral("5: ") + QString::fromUtf8(text);
}

void StepTest::SetUp()
{
    app::model::registerMetaTypes();
}

} // namespace upgrades_test
