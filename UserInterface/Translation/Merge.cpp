/*
 * Walks the reference and looks up each message in the translation, so whatever only the
 * translation has is dropped.
 */
#include "UserInterface/Translation/Merge.h"

namespace utils::translate {

tsdata merge(const tsdata& translation, const tsdata& reference)
{
    tsdata result;
    for (auto context = reference.cbegin(); context != reference.cend(); ++context) {
        // Empty for a context the translation lacks; its messages then all fall back to the
        // reference.
        const TranslationMessages translated = translation.value(context.key());
        TranslationMessages& messages = result[context.key()];
        for (auto message = context->cbegin(); message != context->cend(); ++message)
            messages.insert(message.key(), translated.value(message.key(), message.value()));
    }
    return result;
}

} // namespace utils::translate
