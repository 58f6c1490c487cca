/*
 * Looks up each text Qt asks for in nested maps, first by context and then by source text together
 * with disambiguation, and returns a null string when no finished entry matches.
 */
#include "UserInterface/Translation/Translator.h"

namespace utils::translate {

std::unique_ptr<QTranslator> makeTranslator(const tsdata& data)
{
    class MyTranslator : public QTranslator
    {
    public:
        explicit MyTranslator(const tsdata& data)
            : m_data(data)
        {
        }

        // The count is ignored, so a plural request gets the same text as a singular one.
        QString translate(const char* context, const char* sourceText, const char* disambiguation,
                          int /*n*/) const override
        {
            const auto messages = m_data.constFind(QString::fromUtf8(context));
            if (messages == m_data.cend())
                return QString();
            const auto entry = messages->constFind({QString::fromUtf8(sourceText), QString::fromUtf8(disambiguation)});
            // An unfinished entry counts as absent, even if it already holds a text.
            return entry != messages->cend() && entry->ok ? entry->translation : QString();
        }

        bool isEmpty() const override { return m_data.isEmpty(); }

    private:
        const tsdata m_data;
    };

    return std::make_unique<MyTranslator>(data);
}

} // namespace utils::translate
