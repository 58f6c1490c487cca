/*
 * Implements the object a user script works with: it wraps each input entry in a page object,
 * collects what the script adds, and grows boxes on request. Problems are raised as script errors
 * through the engine, and each is followed by a return, since raising one does not leave the C++
 * method.
 */
#include "PDF/Jobs/Preprocessors/Script.h"

#include "PDF/Jobs/Preprocessors/EntryOperations.h"
#include "PDF/Jobs/Preprocessors/PageEntryHelper.h"
#include "PDF/Jobs/Preprocessors/PreprocessorFailure.h"
#include "PDF/Jobs/Preprocessors/ScriptBoxes.h"

#include <QJSEngine>

namespace pdf::preprocessor {

Script::Script(const std::vector<PageEntry>& input, QJSEngine& engine)
    : m_input(input)
    , m_pages(engine.newArray(quint32(input.size())))
    , m_engine(engine)
{
    // Each helper holds its own copy, so a script that changes a page object leaves m_input as it
    // was, and blank pages keep the original boxes.
    for (quint32 i = 0; i < m_input.size(); ++i)
        m_pages.setProperty(i, engine.newQObject(new PageEntryHelper(m_input[i], engine)));
}

void Script::add(const QJSValue& entry)
{
    // Tested on each call, so a script that adds pages in an endless loop stops growing the list
    // at the limit.
    if (m_output.size() >= maximumEntries)
        return m_engine.throwError(
            preprocessorText(QT_TRANSLATE_NOOP("Preprocessor", "too many pages: at most 1000000 are supported")));
    if (!entry.isNull()) {
        const auto* page = qobject_cast<const PageEntryHelper*>(entry.toQObject());
        if (!page)
            return m_engine.throwError(
                QJSValue::TypeError, preprocessorText(QT_TRANSLATE_NOOP("Preprocessor", "need a page object or null")));
        m_output.push_back(page->entry());
        return;
    }
    const PageEntry* firstPage = firstRealEntry(m_input);
    if (!firstPage)
        return m_engine.throwError(
            preprocessorText(QT_TRANSLATE_NOOP("Preprocessor", "unexpected error, please contact support")));
    m_output.push_back(blankEntryLike(*firstPage));
}

QJSValue Script::expandBox(const QJSValue& box, double l, double b, double r, double t) const
{
    const std::optional<RectTemplate<double>> corners = boxFromScript(box);
    if (!corners) {
        m_engine.throwError(
            preprocessorText(QT_TRANSLATE_NOOP("Preprocessor", "invalid box parameter: need 4 numbers")));
        return m_engine.newArray();
    }
    // Positive amounts move the edges outwards: [0, 0, 100, 200] with 1, 2, 3, 4 gives [-1, -2,
    // 103, 204]. Negative ones shrink the box.
    return boxToScript(m_engine, {corners->x0 - l, corners->y0 - b, corners->x1 + r, corners->y1 + t});
}

} // namespace pdf::preprocessor
