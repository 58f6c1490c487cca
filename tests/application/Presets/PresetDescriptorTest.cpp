// The one-line description of a preset file, made on a thread of its own.
#include "tests/application/Presets/ChangeWaiter.h"
#include "tests/application/Presets/LogLines.h"
#include "tests/application/Presets/PresetFiles.h"
#include "tests/support/QStringPrinting.h"

#include "application/Presets/PresetDescriptor.h"
#include "basics/StandardFolders.h"
#include "toolbox/error/event.h"

#include <QDir>
#include <QDomDocument>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>

namespace {

using app::model::DocumentModel;
using presets_test::ChangeWaiter;
using presets_test::described;

// The messages of the error events that reach the couriers, on any thread.
class DeliveredEvents
{
public:
    static DeliveredEvents& instance()
    {
        static DeliveredEvents events;
        return events;
    }

    std::vector<std::string> messages()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_messages;
    }

    bool waitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_arrived.wait_for(lock, std::chrono::seconds(10), [&] { return m_messages.size() >= count; });
    }

private:
    DeliveredEvents()
    {
        toolbox::error::dispatcher::instance().addCourier([this](const toolbox::error::event& event) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_messages.push_back(event.message());
            m_arrived.notify_all();
        });
    }

    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<std::string> m_messages;
};

// The preset with one setting of the job written as given.
QByteArray withSetting(const QByteArray& preset, const QString& key, const QString& type, const QString& value)
{
    QDomDocument xml;
    EXPECT_TRUE(xml.setContent(preset));
    QDomElement root = xml.documentElement().firstChildElement("root");
    QDomElement setting = xml.createElement(key);
    if (!type.isEmpty())
        setting.setAttribute("type", type);
    setting.setAttribute("value", value);
    EXPECT_FALSE(root.replaceChild(setting, root.firstChildElement(key)).isNull()) << key.toStdString();
    return xml.toByteArray();
}

// Columns as text are reported as an error event while loading; without its
// preprocessors list the preset then fails to load.
QByteArray presetWithTextColumns(bool damaged)
{
    const QByteArray preset =
        withSetting(presets_test::presetWith(DocumentModel::NUp, 210, 297), "columns", "QString", "many");
    return damaged ? withSetting(preset, "preprocessorsList", QString(), "null") : preset;
}

const char wrongColumns[] = "Provided QVariant is of the wrong type: columns = 2 -> many";

class PresetDescriptions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        presets_test::registerModelTypes();
        ASSERT_TRUE(QDir().mkpath(folder));
    }

    QString write(const QString& name, const QByteArray& content)
    {
        const QString path = QDir(folder).filePath(name + ".fvPreset");
        presets_test::writeFile(path, content);
        return path;
    }

    const QString folder = appDataLocation() + "/presets_v3";
};

TEST_F(PresetDescriptions, FirstReadStartsTheDescription)
{
    const QString path = write("Big.job", presets_test::presetWith(DocumentModel::Shuffle, 297, 420));
    PresetDescriptor descriptor(path, nullptr);
    EXPECT_EQ(descriptor.path(), path);
    EXPECT_EQ(descriptor.name(), "Big.job");
    EXPECT_EQ(described(descriptor), "Shuffle, A3");
    EXPECT_EQ(descriptor.details(), "Shuffle, A3");
}

TEST_F(PresetDescriptions, LayoutAndSheetSize)
{
    const struct
    {
        int layout;
        double width;
        double height;
        const char* details;
    } cases[] = {
        {DocumentModel::NUp, 210, 297, "N-Up, A4"},
        {DocumentModel::StepAndRepeat, 297, 210, "Step & Repeat, A4"},
        {DocumentModel::CutStack, 200, 300, "Cut Stack, Custom"},
        {DocumentModel::Booklet_SaddleStitch, 320, 450, "Booklet, SRA3"},
        {DocumentModel::DutchCut, 215.9, 279.4, "Dutch Cut, ANSI A"},
        {9, 210, 297, ", A4"},
    };
    // Described side by side, so that the sheet sizes are first loaded by
    // several workers at once.
    std::vector<std::unique_ptr<PresetDescriptor>> descriptors;
    std::vector<std::unique_ptr<ChangeWaiter>> waiters;
    for (const auto& c : cases) {
        // A layout outside the enumeration is written by hand: a document
        // would write no value for it.
        const QByteArray preset =
            withSetting(presets_test::presetWith(DocumentModel::NUp, c.width, c.height), "layoutType",
                        "app::model::DocumentModel::eLayout", QString::number(c.layout));
        const QString path = write(c.details, preset);
        descriptors.push_back(std::make_unique<PresetDescriptor>(path, nullptr));
        waiters.push_back(std::make_unique<ChangeWaiter>(*descriptors.back()));
        EXPECT_EQ(descriptors.back()->details(), "---");
    }
    for (std::size_t i = 0; i < descriptors.size(); ++i) {
        SCOPED_TRACE(cases[i].details);
        EXPECT_TRUE(waiters[i]->wait());
        EXPECT_EQ(descriptors[i]->details(), cases[i].details);
    }
}

TEST_F(PresetDescriptions, EventsOfADescribedPresetAreDropped)
{
    DeliveredEvents& events = DeliveredEvents::instance();
    PresetDescriptor descriptor(write("Odd", presetWithTextColumns(false)), nullptr);
    EXPECT_EQ(described(descriptor), "N-Up, A4");
    EXPECT_TRUE(events.messages().empty());
}

TEST_F(PresetDescriptions, DamagedPresetIsNotReadAgainUntilReset)
{
    DeliveredEvents& events = DeliveredEvents::instance();
    const QString path = write("Damaged", presetWithTextColumns(true));
    auto descriptor = std::make_unique<PresetDescriptor>(path, nullptr);
    std::atomic<int> changes{0};
    QObject::connect(descriptor.get(), &PresetDescriptor::changed, [&changes] { ++changes; });

    EXPECT_EQ(descriptor->details(), "---");
    // The failed run hands on what it collected as it ends.
    ASSERT_TRUE(events.waitFor(1));
    EXPECT_EQ(events.messages(), std::vector<std::string>{wrongColumns});

    // Readable now, but a failed description is not tried again.
    write("Damaged", presets_test::presetWith(DocumentModel::Booklet_SaddleStitch, 148, 210));
    EXPECT_EQ(descriptor->details(), "---");
    EXPECT_EQ(descriptor->details(), "---");

    descriptor->resetDetails();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(described(*descriptor), "Booklet, A5");

    descriptor.reset();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(events.messages().size(), 1u);
}

// The process may map this much more memory and no more: too little for the
// stack of a new thread.
class AddressSpaceLimit
{
public:
    AddressSpaceLimit()
    {
        getrlimit(RLIMIT_AS, &m_saved);
        std::ifstream statm("/proc/self/statm");
        unsigned long pages = 0;
        statm >> pages;
        const rlim_t used = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
        const rlimit tight{used + (1u << 20), m_saved.rlim_max};
        EXPECT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &m_saved); }

private:
    rlimit m_saved{};
};

TEST_F(PresetDescriptions, RefusedThreadLeavesThePlaceholderAndAWarning)
{
    const QString path = write("Job", presets_test::presetWith(DocumentModel::NUp, 210, 297));
    PresetDescriptor descriptor(path, nullptr);
    presets_test::LogLines log;
    {
        const AddressSpaceLimit limit;
        EXPECT_EQ(descriptor.details(), "---");
    }
    EXPECT_EQ(log.entries(),
              QStringList{"WARNING: Can't start describing the preset " + path + ": Resource temporarily unavailable"});

    // A later read tries again.
    EXPECT_EQ(described(descriptor), "N-Up, A4");
}

} // namespace
