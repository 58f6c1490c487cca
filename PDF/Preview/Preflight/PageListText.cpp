/*
 * Formats a list of pages for the details of a preflight check, cut off after a fixed number of
 * entries.
 */
#include "PDF/Preview/Preflight/PageListText.h"

#include "basics/Translate.h"

namespace pdf::preflight {

namespace {

constexpr std::size_t pagesListed = 5;

} // namespace

QString pageListText(const QString& prefix, const std::vector<ScanStats::Entry>& pages, const QString& suffix)
{
    QString text = prefix;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Reached only when a sixth page exists, so exactly five pages are listed without the
        // closing words.
        if (i == pagesListed) {
            text += QLatin1Char(' ') + translate("Preflight", "and more");
            break;
        }
        if (i > 0)
            text += QStringLiteral(", ");
        const auto [index, position] = pages[i];
        text += QString::number(position + 1);
        // Index 0 at position 1 gives "2 (1)".
        if (index != position)
            text += QStringLiteral(" (%1)").arg(index + 1);
    }
    return text + QLatin1Char('\n') + suffix;
}

} // namespace pdf::preflight
