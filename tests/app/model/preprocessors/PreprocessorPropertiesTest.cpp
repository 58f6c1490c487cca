/*
 * Compares the data properties of the preprocessor kinds with a table of defaults and bounds, then
 * checks how those properties behave. New items are built by class name and examined through the
 * generic data property interface, through Qt's meta object and through the typed accessors, which
 * must all agree. Further tests write out-of-range and unconvertible values, and step back through
 * undo and reset. A property added to a kind needs a table row, because the serialized keys must
 * match the table exactly.
 */
#include "tests/app/model/preprocessors/PreprocessorFixture.h"

#include "app/model/universalLength.h"

#include <QMetaProperty>
#include <QSet>

#include <vector>

namespace {

using namespace app::model;
using preprocessortests::PreprocessorFixture;
namespace units = toolbox::paper::units;

// Wraps a length in millimetres as a variant, the form in which the data properties hold it.
QVariant mm(long double figure)
{
    return QVariant::fromValue(universalLength(units::mm, figure));
}

// An invalid variant marks a property without a bound. It differs from a bound of zero, which the
// bleeds row uses as its minimum.
QVariant none()
{
    return {};
}

// One expected property. The class name and key together identify it, since keys such as
// groupSize, mode and width occur in several classes with their own defaults or bounds.
struct sPropertyRow
{
    const char* className;
    const char* key;
    QVariant defaultValue;
    QVariant minimum;
    QVariant maximum;
};

// Every data property of every preprocessor kind, with its default and bounds.
const std::vector<sPropertyRow>& propertyTable()
{
    // Built on the first call and shared by later ones.
    static const std::vector<sPropertyRow> rows = {
        {"app::model::DuplicatorParameters", "rules", QStringLiteral("1"), none(), none()},
        {"app::model::DuplicatorParameters", "mode", QVariant::fromValue(DuplicatorParameters::Loop), none(), none()},
        {"app::model::DuplicatorParameters", "groupSize", 1, none(), none()},
        {"app::model::Nplus1Parameters", "page", 1, none(), none()},
        {"app::model::Nplus1Parameters", "back", true, none(), none()},
        {"app::model::SplitterParameters", "rules", QStringLiteral("1 -1"), none(), none()},
        {"app::model::SplitterParameters", "invert", false, none(), none()},
        {"app::model::ShuffleParameters", "groupSize", 1, 1, 2147483647},
        {"app::model::ShuffleParameters", "rules", QStringLiteral("1"), none(), none()},
        {"app::model::OverrideBoxParameters", "referenceBox", QVariant::fromValue(pdf::ePageBoxType::TrimBox), none(),
         none()},
        {"app::model::OverrideBoxParameters", "targetBox", QVariant::fromValue(OverrideBoxParameters::TargetTrimBox),
         none(), none()},
        {"app::model::OverrideBoxParameters", "inside", false, none(), none()},
        {"app::model::OverrideBoxParameters", "same", true, none(), none()},
        {"app::model::OverrideBoxParameters", "left", mm(10), mm(-10000), mm(10000)},
        {"app::model::OverrideBoxParameters", "right", mm(10), mm(-10000), mm(10000)},
        {"app::model::OverrideBoxParameters", "top", mm(10), mm(-10000), mm(10000)},
        {"app::model::OverrideBoxParameters", "bottom", mm(10), mm(-10000), mm(10000)},
        {"app::model::SetupBleedsParameters", "bleeds", mm(10), mm(0), mm(10000)},
        {"app::model::PageScaleParameters", "mode", QVariant::fromValue(PageScaleParameters::ScaleWithPercentage),
         none(), none()},
        {"app::model::PageScaleParameters", "scale", 1.0, none(), none()},
        {"app::model::PageScaleParameters", "width", mm(100), mm(1), mm(10000)},
        {"app::model::PageScaleParameters", "height", mm(100), mm(1), mm(10000)},
        {"app::model::CenterAndCropParameters", "mode", QVariant::fromValue(CenterAndCropParameters::ResizeWithSize),
         none(), none()},
        {"app::model::CenterAndCropParameters", "scale", 1.0, none(), none()},
        {"app::model::CenterAndCropParameters", "width", mm(100), mm(1), mm(10000)},
        {"app::model::CenterAndCropParameters", "height", mm(100), mm(1), mm(10000)},
        {"app::model::RotatorParameters", "target", QVariant::fromValue(RotatorParameters::All), none(), none()},
        {"app::model::RotatorParameters", "angle", 0, none(), none()},
        {"app::model::SlicingParameters", "referenceBox", QVariant::fromValue(pdf::ePageBoxType::TrimBox), none(),
         none()},
        {"app::model::SlicingParameters", "pageWidth", mm(40), mm(1), mm(10000)},
        {"app::model::SlicingParameters", "pageHeight", mm(50), mm(1), mm(10000)},
        {"app::model::SlicingParameters", "cols", 2, 1, 20},
        {"app::model::SlicingParameters", "rows", 3, 1, 20},
        {"app::model::SlicingParameters", "startx", mm(0), mm(-1000), mm(10000)},
        {"app::model::SlicingParameters", "starty", mm(0), mm(-1000), mm(10000)},
        {"app::model::SlicingParameters", "gapx", mm(0), mm(-10000), mm(10000)},
        {"app::model::SlicingParameters", "gapy", mm(0), mm(-10000), mm(10000)},
        {"app::model::ScriptParameters", "script", QStringLiteral(""), none(), none()},
    };
    return rows;
}

// The tests loop over these names, so a kind left out here is not checked even if the table has
// rows for it. InformationParameters has no rows, which means it must hold nothing beyond the
// common enabled and label.
const char* const kindClassNames[] = {
    "app::model::DuplicatorParameters", "app::model::Nplus1Parameters",        "app::model::SplitterParameters",
    "app::model::ShuffleParameters",    "app::model::OverrideBoxParameters",   "app::model::SetupBleedsParameters",
    "app::model::PageScaleParameters",  "app::model::CenterAndCropParameters", "app::model::RotatorParameters",
    "app::model::SlicingParameters",    "app::model::ScriptParameters",        "app::model::InformationParameters",
};

// Expects the same variant type and, for lengths, the same unit and figure.
void expectSameValue(const QVariant& actual, const QVariant& expected, const QString& where)
{
    // Checked on its own because variants of different numeric types can compare equal, such as
    // int 1 and double 1.0.
    EXPECT_EQ(actual.userType(), expected.userType()) << qPrintable(where);
    EXPECT_EQ(actual, expected) << qPrintable(where) << " holds " << qPrintable(actual.toString());
    // Each length in the tables is given in millimetres, so the unit is checked against that
    // directly. An equal length held in another unit would fail here.
    if (expected.userType() == qMetaTypeId<toolbox::paper::universal_t>()) {
        EXPECT_EQ(actual.value<toolbox::paper::universal_t>().unit, units::mm) << qPrintable(where);
    }
}

class PreprocessorProperties : public PreprocessorFixture
{ };

TEST_F(PreprocessorProperties, EveryKindHoldsExactlyItsPropertiesWithDefaultsAndBounds)
{
    for (const char* className : kindClassNames) {
        const auto item = make(QString::fromLatin1(className));
        // A name the document cannot construct ends the test before the null item is used.
        ASSERT_TRUE(item) << className;
        // The two properties each kind shares; the table rows add the kind's own.
        QSet<QString> expectedKeys{QStringLiteral("enabled"), QStringLiteral("label")};
        for (const sPropertyRow& row : propertyTable()) {
            // Compares the text, as equal class names need not share one address.
            if (qstrcmp(row.className, className) != 0)
                continue;
            expectedKeys.insert(QString::fromLatin1(row.key));
            const QString where = QStringLiteral("%1.%2").arg(className, row.key);
            const auto& info = item->get_dataPropertyInfo(QString::fromLatin1(row.key));
            // On a new item the current value and the default must both match the row, in type as
            // well as in value.
            expectSameValue(info.value, row.defaultValue, where);
            expectSameValue(info.defaultValue, row.defaultValue, where);
            // For a property without bounds both sides are invalid variants, so a bound that
            // appears unexpectedly fails as well.
            expectSameValue(info.minimum, row.minimum, where);
            expectSameValue(info.maximum, row.maximum, where);
            EXPECT_EQ(info.type, toolbox::qt::model::DataStore::Value) << qPrintable(where);
        }
        QVariantMap stored = item->serialize();
        // Taking the type entry out leaves just the data properties for the key comparison.
        EXPECT_EQ(stored.take(QStringLiteral("model_type")).toString(), QString::fromLatin1(className));
        const QStringList keys = stored.keys();
        // Works in both directions: a property missing from the item and one missing from the
        // table both fail. The keys sit in a named list so that begin and end belong to the same
        // container.
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()), expectedKeys) << className;
        EXPECT_EQ(item->get_dataProperty(QStringLiteral("enabled")), QVariant(true)) << className;
        EXPECT_EQ(item->get_dataProperty(QStringLiteral("label")), QVariant(QString())) << className;
    }
}

// The store announces a change by invoking "<key>Changed"; the interface
// binds the Qt property of the same name.
TEST_F(PreprocessorProperties, EveryDataPropertyIsAWritableQtPropertyWithItsChangeSignal)
{
    for (const char* className : kindClassNames) {
        const auto item = make(QString::fromLatin1(className));
        const QMetaObject* meta = item->metaObject();
        // The keys come from the item itself, so a new property is covered here without a table
        // row.
        for (const QString& key : item->serialize().keys()) {
            if (key == QLatin1String("model_type"))
                continue;
            // An unknown name gives index -1 and thus an invalid property, which the assertion
            // below reports together with class and key.
            const QMetaProperty property = meta->property(meta->indexOfProperty(key.toLatin1().constData()));
            ASSERT_TRUE(property.isValid()) << className << "." << qPrintable(key);
            EXPECT_TRUE(property.isWritable()) << className << "." << qPrintable(key);
            // A notify signal under another name would leave bindings without updates, because the
            // store derives the signal name from the key.
            EXPECT_EQ(QString::fromLatin1(property.notifySignal().name()), key + QStringLiteral("Changed"))
                << className << "." << qPrintable(key);
            // The Qt property and the data property must show the same value, so one cannot be a
            // separate copy with its own state.
            EXPECT_EQ(property.read(item.get()), item->get_dataProperty(key)) << className << "." << qPrintable(key);
        }
    }
}

// A value written to a property and the value expected to be read back afterwards.
struct sClampRow
{
    const char* className;
    const char* key;
    QVariant written;
    QVariant stored;
};

TEST_F(PreprocessorProperties, WritesAreClampedToTheBoundsOfTheirKind)
{
    // Bounds belong to a class and key together. Writing 0 to groupSize gives 1 in
    // ShuffleParameters but stays 0 in DuplicatorParameters, which has no bounds. Likewise -5000
    // mm is raised to -1000 mm for startx but kept for gapx, whose minimum is -10000 mm.
    const std::vector<sClampRow> rows = {
        {"app::model::ShuffleParameters", "groupSize", 0, 1},
        {"app::model::ShuffleParameters", "groupSize", -5, 1},
        {"app::model::DuplicatorParameters", "groupSize", 0, 0},
        {"app::model::SlicingParameters", "cols", 25, 20},
        {"app::model::SlicingParameters", "rows", 0, 1},
        {"app::model::SlicingParameters", "startx", mm(-5000), mm(-1000)},
        {"app::model::SlicingParameters", "gapx", mm(-5000), mm(-5000)},
        {"app::model::OverrideBoxParameters", "left", mm(-20000), mm(-10000)},
        {"app::model::OverrideBoxParameters", "left", mm(20000), mm(10000)},
        {"app::model::SetupBleedsParameters", "bleeds", mm(-5), mm(0)},
        {"app::model::PageScaleParameters", "width", mm(0.5), mm(1)},
        {"app::model::RotatorParameters", "angle", 5, 5},
    };
    for (const sClampRow& row : rows) {
        // A new item per row keeps an earlier write from affecting the next check.
        const auto item = make(QString::fromLatin1(row.className));
        item->set_dataProperty(QString::fromLatin1(row.key), row.written);
        // Also compares the type and unit, so clamping must return a length in millimetres and not
        // a bare number.
        expectSameValue(item->get_dataProperty(QString::fromLatin1(row.key)), row.stored,
                        QStringLiteral("%1.%2 <- %3").arg(row.className, row.key, row.written.toString()));
    }
}

TEST_F(PreprocessorProperties, TypedAccessorsReadAndWriteTheDataProperties)
{
    const auto clone = make<DuplicatorParameters>();
    clone->setMode(DuplicatorParameters::OnceCopyRest);
    // The variant holds the enumerator's own type, not a plain integer.
    EXPECT_EQ(clone->get_dataProperty(QStringLiteral("mode")), QVariant::fromValue(DuplicatorParameters::OnceCopyRest));
    EXPECT_EQ(clone->mode(), DuplicatorParameters::OnceCopyRest);

    const auto slicing = make<SlicingParameters>();
    slicing->setReferenceBox(pdf::ePageBoxType::BleedBox);
    EXPECT_EQ(slicing->referenceBox(), pdf::ePageBoxType::BleedBox);
    EXPECT_EQ(slicing->pageWidth(), universalLength(units::mm, 40));
    slicing->setCols(30);
    // The typed setter is subject to the same bounds as the generic write: 30 is cut to the
    // maximum of 20.
    EXPECT_EQ(slicing->cols(), 20);

    const auto box = make<OverrideBoxParameters>();
    box->setTargetBox(OverrideBoxParameters::TargetBleedBox);
    EXPECT_EQ(box->targetBox(), OverrideBoxParameters::TargetBleedBox);
    EXPECT_TRUE(box->same());
    EXPECT_FALSE(box->inside());
}

TEST_F(PreprocessorProperties, AnUnconvertibleModeReadsAsTheFirstEnumerator)
{
    const auto clone = make<DuplicatorParameters>();
    // Moves the mode away from its default first. Loop is also the default, so without this step
    // the result could not be told from a write that was ignored.
    clone->setMode(DuplicatorParameters::Once);
    clone->set_dataProperty(QStringLiteral("mode"), QStringLiteral("sideways"));
    EXPECT_EQ(clone->mode(), DuplicatorParameters::Loop);
}

TEST_F(PreprocessorProperties, ChangesAreUndoableAndResetRestoresTheDefaults)
{
    const auto slicing = make<SlicingParameters>();
    slicing->setRows(7);
    // One inch is 25.4 mm, well within the bounds of the gap, so it is stored and becomes the
    // second undo step after the rows.
    slicing->setGapx(universalLength(units::in, 1));
    EXPECT_EQ(stack->count(), 2);
    stack->undo();
    // Undo takes back the gap alone; the rows, set in the earlier step, keep their 7.
    EXPECT_EQ(slicing->gapx(), universalLength(units::mm, 0));
    EXPECT_EQ(slicing->rows(), 7);
    slicing->resetToDefault();
    // The reset goes to the kind's default of 3 and does not depend on the undo steps.
    EXPECT_EQ(slicing->rows(), 3);
}

} // namespace
