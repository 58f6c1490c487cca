#pragma once

#include "PDF/Objects/PageEntry.h"

#include <QJSValue>
#include <QObject>

#include <vector>

class QJSEngine;

namespace pdf::preprocessor {

// The global object "fv" of a user script: the input pages as page objects, and
// the output the script builds with `add`.
class Script : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QJSValue pages READ pages CONSTANT)

public:
    // Lives in the engine, which owns it and one page object per input entry.
    Script(const std::vector<PageEntry>& input, QJSEngine& engine);

    QJSValue pages() const { return m_pages; }
    const std::vector<PageEntry>& output() const { return m_output; }

    // Appends the page object's entry as it is now; null appends a blank page
    // with the boxes of the first real input page. Anything else is a type error:
    // a page read past the end of `pages` must not pass for a blank page.
    Q_INVOKABLE void add(const QJSValue& entry);
    // The box grown by l, b, r and t points on its left, bottom, right and top.
    Q_INVOKABLE QJSValue expandBox(const QJSValue& box, double l, double b, double r, double t) const;

private:
    std::vector<PageEntry> m_input;
    std::vector<PageEntry> m_output;
    QJSValue m_pages;
    QJSEngine& m_engine;
};

} // namespace pdf::preprocessor
