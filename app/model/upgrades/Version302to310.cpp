#include "app/model/upgrades/Version302to310.h"

#include "PDF/Types/BookletEnums.h"
#include "app/model/DocumentModel.h"
#include "app/model/universalLength.h"
#include "app/model/upgrades/StoredValues.h"

namespace app::model {

using namespace upgrades;

namespace {

// Pages across and down one side of a booklet sheet of the given type: 2 × 1,
// both times 16 per eight types, then doubled down and swapped per remaining
// type. Only their remainders modulo a gap list's length matter, so they are
// kept as such and stay exact, without overflow, for any stored type.
struct BookletPages
{
    qint64 across;
    qint64 down;
};

BookletPages bookletPagesModulo(int type, qint64 modulus)
{
    BookletPages pages{2 % modulus, 1 % modulus};
    if (type <= 0)
        return pages;
    qint64 sixteenToTheEights = 1 % modulus;
    qint64 power = 16 % modulus;
    for (int exponent = type / 8; exponent > 0; exponent /= 2) {
        if (exponent % 2)
            sixteenToTheEights = sixteenToTheEights * power % modulus;
        power = power * power % modulus;
    }
    pages = {pages.across * sixteenToTheEights % modulus, pages.down * sixteenToTheEights % modulus};
    for (int swap = 0; swap < type % 8; ++swap)
        pages = {2 * pages.down % modulus, pages.across};
    return pages;
}

enum class Axis { Across, Down };

// The gap after the booklet block's last page column (across) or row (down):
// the figure that position takes in the cyclic gap list. A list without
// figures gives none.
void writeBlockGap(QVariantMap& root, const QString& key, const GapValues& gaps, int bookletType, Axis axis)
{
    const qint64 count = gaps.values.size();
    if (count == 0)
        return;
    const BookletPages pages = bookletPagesModulo(bookletType, count);
    const qint64 lastPage = axis == Axis::Across ? pages.across : pages.down;
    const long double figure = gaps.values.at(static_cast<int>((lastPage - 1 + count) % count));
    root.insert(key, lengthVariant(gaps.unit, figure));
}

} // namespace

Version302to310::Version302to310(FVDocument* document)
    : FVVersionUpgrader(document, 302, 310)
{
    setPushUnmappedKeys(true);
}

void Version302to310::updateMap(const QVariantMap& in, QVariantMap& out, const QString& path) const
{
    FVVersionUpgrader::updateMap(in, out, path);
    QVariantMap root = out.value(rootKey).toMap();
    const auto layout = root.value(QStringLiteral("layoutType")).value<DocumentModel::eLayout>();
    const int across = root.value(QStringLiteral("bookletCopiesHorizontal")).toInt();
    const int down = root.value(QStringLiteral("bookletCopiesVertical")).toInt();
    if (layout == DocumentModel::Booklet_SaddleStitch && (across > 1 || down > 1)) {
        root.insert(QStringLiteral("gridStepAndRepeatColumns"), across);
        root.insert(QStringLiteral("gridStepAndRepeatRows"), down);
        const int type =
            static_cast<int>(root.value(QStringLiteral("bookletType")).value<pdf::imposition::booklet::eType>());
        writeBlockGap(root, QStringLiteral("gridStepAndRepeatGapH"),
                      storedGapValues(root.value(QStringLiteral("gapsHorizontal"))), type, Axis::Across);
        writeBlockGap(root, QStringLiteral("gridStepAndRepeatGapV"),
                      storedGapValues(root.value(QStringLiteral("gapsVertical"))), type, Axis::Down);
    }
    out.insert(rootKey, root);
}

} // namespace app::model
