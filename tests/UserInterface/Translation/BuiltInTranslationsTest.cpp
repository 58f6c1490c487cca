#include "tests/support/QStringPrinting.h"

#include "UserInterface/Translation/TranslationManager.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace utils::translate;

// What a translation must carry over unchanged: placeholders and line breaks.
QStringList markers(const QString& text)
{
    static const QRegularExpression marker(R"(%\d+|\{\w+\}|\n)");
    QStringList found;
    for (auto match = marker.globalMatch(text); match.hasNext();)
        found.append(match.next().captured());
    std::sort(found.begin(), found.end());
    return found;
}

TEST(BuiltInTranslations, FinishedEntriesKeepEveryPlaceholderAndLineBreak)
{
    const TranslationManager manager;
    for (const QString& name : manager.embeddedTranslations()) {
        const tsdata data = manager.translation(name);
        for (auto context = data.cbegin(); context != data.cend(); ++context) {
            for (auto message = context->cbegin(); message != context->cend(); ++message) {
                if (message->ok) {
                    EXPECT_EQ(markers(message->translation), markers(message.key().source))
                        << name.toStdString() << " [" << context.key().toStdString() << "] "
                        << message.key().source.toStdString();
                }
            }
        }
    }
}

} // namespace
