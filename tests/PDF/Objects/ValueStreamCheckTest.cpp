/*
 * Checks the test that decides, from the bytes alone, whether a data stream holds a well-formed
 * PDF value. Values are written with Qt's own operators, or by hand where the bytes have to lie,
 * and then passed to skipPdfValue. Accepted are the plain kinds, containers and colour spaces;
 * refused are cut-off data, foreign types, false counts and extreme nesting. The last test sends
 * the same bad bytes through Color's text form.
 */
#include "tests/PDF/Objects/Streamed.h"

#include "PDF/Objects/ColorUtility.h"
#include "PDF/Objects/MetaTypes.h"
#include "PDF/Objects/Name.h"
#include "PDF/Objects/Reference.h"
#include "PDF/Objects/ValueStreamCheck.h"

#include <QDataStream>
#include <QDateTime>

#include <gtest/gtest.h>

using pdf::ColorUtility;
using pdf::test::streamed;

namespace {

bool accepted(const QByteArray& bytes)
{
    QDataStream in(bytes);
    return pdf::skipPdfValue(in);
}

// Writes by hand what Qt writes for a list inside a variant: type, null flag and a count of 1,
// with a number at the innermost level. That is 4 + 1 + 4 = 9 bytes a level, so a depth of 100000
// takes about 900 KB and needs no recursion to build.
QByteArray nestedLists(int depth)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (int i = 0; i < depth; ++i)
        out << quint32(QMetaType::QVariantList) << qint8(0) << quint32(1);
    out << QVariant(1);
    return bytes;
}

// The count is free to claim more than the single element that follows.
QByteArray listClaiming(quint32 count)
{
    return streamed(quint32(QMetaType::QVariantList), qint8(0), count, QVariant(1));
}

} // namespace

TEST(ValueStreamCheck, AcceptsEveryPdfValueKind)
{
    pdf::registerObjectMetaTypes();
    const auto profile = std::make_shared<pdf::Stream>(ColorUtility::Profiles::sRGB2014(), QVariantMap{{"N", 3}});
    const QVariant values[] = {
        QVariant(),
        QVariant(true),
        QVariant(-3),
        QVariant(7u),
        QVariant(qint64(1) << 40),
        QVariant(2.5),
        QVariant(0.25f),
        QVariant(QString()),
        QVariant(QStringLiteral("Grün")),
        QVariant(QByteArray("\0\1", 2)),
        QVariant(QStringList{"a", "b"}),
        ColorUtility::csSeparationAll()->data(),
        ColorUtility::csLab({0.95f, 1, 1.09f}, {0, 0, 0}, {-100, 100, -100, 100})->data(),
        ColorUtility::csICCBased({{"N", 3}}, ColorUtility::csDeviceRGB(), profile->data())->data(),
        pdf::Reference::variant(QVariantList{pdf::Reference::variant(pdf::Name::variant("DeviceGray"))}),
        QVariant(QVariantMap{{"Nested", QVariantList{QVariantMap{{"A", QVariantList{}}}}}}),
    };
    for (const QVariant& value : values)
        EXPECT_TRUE(accepted(streamed(value))) << value.typeName();
}

TEST(ValueStreamCheck, RejectsWhatIsNoPdfValue)
{
    pdf::registerObjectMetaTypes();
    const QByteArray whole = streamed(ColorUtility::csSeparationAll()->data());
    // One missing byte at the very end must be noticed, as must a cut in the middle.
    EXPECT_FALSE(accepted(whole.left(whole.size() - 1)));
    EXPECT_FALSE(accepted(whole.left(20)));
    EXPECT_FALSE(accepted(QByteArray()));
    // A date is a valid QVariant but no kind of PDF value.
    EXPECT_FALSE(accepted(streamed(QVariant(QDateTime::currentDateTime()))));
    EXPECT_FALSE(accepted(streamed(QVariant::fromValue(ColorUtility::fromGray(0.5f)))));
    EXPECT_FALSE(accepted(listClaiming(0x7FFFFFF0)));
    // Reading this by plain recursion could exhaust the stack. With 60 levels accepted below, the
    // depth limit lies somewhere between the two.
    EXPECT_FALSE(accepted(nestedLists(100000)));
    EXPECT_TRUE(accepted(nestedLists(60)));
}

TEST(ValueStreamCheck, ColorTextsWithHostileDescriptionsAreRefused)
{
    pdf::registerObjectMetaTypes();
    for (const QByteArray& description : {nestedLists(100000), listClaiming(0x7FFFFFF0)}) {
        // The bad description sits between the fields around it, and the whole is base64 text as
        // fromQString expects.
        const QByteArray form = streamed(qint16(1), qint16(0)) + description + streamed(qint32(0));
        try {
            pdf::Color::fromQString(QString::fromLatin1(form.toBase64()));
            // Reached when no exception came; a wrong value returned quietly would otherwise pass.
            FAIL();
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "pdf::Color - the color text is truncated or corrupt.");
        }
    }
}
