/*
 * Checks how bindHostTables fetches the host's function tables, by handing it a lookup that logs
 * each request and can withhold one table. The log and the withheld table are globals, because the
 * lookup is passed as a plain function. The log is not cleared between tests: the first test
 * compares all of it and so needs it empty at the start, while a later one reads only its last
 * entry.
 */
#include "plugin/HostTableBinding.h"
#include "plugin/sdk/PICalls.h"
#include "tools/acrohost/Host.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using Request = std::pair<std::string, ASVersion>;

// A host that offers every table but the one named, and that one only up to
// the version given.
struct Offering
{
    std::string table;
    ASVersion upTo = 0;
};

Offering offering;
std::vector<Request> requests;

const void* lookup(const char* name, ASVersion version)
{
    requests.emplace_back(name, version);
    // The request is logged before it can be refused, so refused ones show up in the log too. With
    // {"AcroSupport", 0x60000}, version 0x60000 is passed on and 0x80000 gets null.
    if (offering.table == name && version > offering.upTo)
        return nullptr;
    return acrohost::Host::lookupTable(name, version);
}

} // namespace

TEST(Binding, BindsEveryTableAtTheVersionItNeeds)
{
    acrohost::Host host;
    const ASExtension self = host.addExtension("plug-in");
    ASSERT_TRUE(acrobat::sdk::bindHostTables(self, &lookup));
    // Order counts in this comparison. AcroSupport is asked for twice, and the table of the later
    // version is the one kept.
    const std::vector<Request> expected{
        {"Core", 0x50000},        {"Cos", 0x60000},         {"PDModel", 0xA0000},        {"PDFEditWrite", 0x60000},
        {"PDFEditRead", 0x60000}, {"PDSysFont", 0x40000},   {"PagePDEContent", 0x60000}, {"AcroView", 0xA0000},
        {"PDSWrite", 0x60000},    {"PDSRead", 0x60000},     {"Platform", 0x20002},       {"ASExtra", 0x60000},
        {"PDMetadata", 0x60000},  {"AcroSupport", 0x60000}, {"AcroSupport", 0x80000},
    };
    EXPECT_EQ(requests, expected);
    EXPECT_EQ(gExtensionID, self);
    EXPECT_EQ(gAcroSupportHFT, acrohost::Host::lookupTable("AcroSupport", 0x80000));
    EXPECT_EQ(CosObjGetType(CosNewNull()), CosNull) << "calls reach the host";
}

TEST(Binding, AMissingOrOlderTableStopsTheLoad)
{
    acrohost::Host host;
    const Offering cases[] = {
        {"Cos", 0}, {"Platform", 0}, {"PDModel", 0x90000}, {"Core", 0x40000}, {"AcroSupport", 0x50000}};
    for (const Offering& missing : cases) {
        offering = missing;
        EXPECT_FALSE(acrobat::sdk::bindHostTables(host.addExtension("plug-in"), &lookup)) << missing.table;
        // Core is available in four of the five cases, yet its pointer must be null after the
        // failure: a load that stops halfway leaves no table behind.
        EXPECT_EQ(gCoreHFT, nullptr) << "nothing is bound";
        EXPECT_EQ(gExtensionID, nullptr);
    }
    EXPECT_FALSE(acrobat::sdk::bindHostTables(host.addExtension("plug-in"), nullptr));
}

TEST(Binding, AnAcroSupportTableWithoutItsLaterVersionLoads)
{
    acrohost::Host host;
    offering = {"AcroSupport", 0x60000};
    EXPECT_TRUE(acrobat::sdk::bindHostTables(host.addExtension("plug-in"), &lookup));
    EXPECT_EQ(requests.back(), Request("AcroSupport", 0x80000));
    EXPECT_EQ(gAcroSupportHFT, acrohost::Host::lookupTable("AcroSupport", 0x60000));
}

TEST(Binding, NoTablesWithoutARunningHost)
{
    EXPECT_EQ(acrohost::Host::lookupTable("Core", 0x50000), nullptr);
    EXPECT_FALSE(acrobat::sdk::bindHostTables(nullptr, &acrohost::Host::lookupTable));
}
