#pragma once

#include "PDF/Objects/PageEntry.h"

#include <QJSValue>
#include <QObject>

class QJSEngine;

namespace pdf::preprocessor {

// One page as a user script sees it: a copy of an entry, read and changed by the
// script and handed to fv.add. Errors are thrown into the script, which may catch them.
class PageEntryHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int page READ page CONSTANT)
    Q_PROPERTY(bool landscape READ landscape CONSTANT)
    Q_PROPERTY(int angle READ angle WRITE setAngle)

public:
    // Lives in the engine, which owns it.
    PageEntryHelper(const PageEntry& entry, QJSEngine& engine);

    const PageEntry& entry() const { return m_entry; }

    int page() const { return int(m_entry.page); }
    bool landscape() const { return m_entry.landscape; }
    int angle() const { return m_entry.angle; }
    void setAngle(int angle) { m_entry.angle = angle; }

    // The box named "media", "crop", "bleed", "trim" or "art".
    Q_INVOKABLE QJSValue box(const QString& name) const;
    // Sets the bleed or the trim box, its corners ordered.
    Q_INVOKABLE void setBox(const QString& name, const QJSValue& box);
    // Scales the page so that its trim box shows width x height points.
    Q_INVOKABLE void scalePage(double width, double height);
    Q_INVOKABLE QJSValue clone() const;

private:
    PageEntry m_entry;
    QJSEngine& m_engine;
};

} // namespace pdf::preprocessor
