/*
 * Lets scripts read, change, scale and copy a page entry through a helper object. Each helper
 * works on its own copy of the entry, so changes stay in that helper. Errors are raised in the
 * script engine and not as C++ exceptions, and each failing call returns without having changed
 * the entry.
 */
#include "PDF/Jobs/Preprocessors/PageEntryHelper.h"

#include "PDF/Jobs/Preprocessors/EntryOperations.h"
#include "PDF/Jobs/Preprocessors/PreprocessorFailure.h"
#include "PDF/Jobs/Preprocessors/ScriptBoxes.h"

#include <QJSEngine>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>

namespace pdf::preprocessor {

namespace {

// Names must match exactly, including lower case; anything else gives no type.
std::optional<ePageBoxType> boxNamed(const QString& name)
{
    static const struct
    {
        const char* name;
        ePageBoxType type;
    } names[] = {{"media", ePageBoxType::MediaBox},
                 {"crop", ePageBoxType::CropBox},
                 {"bleed", ePageBoxType::BleedBox},
                 {"trim", ePageBoxType::TrimBox},
                 {"art", ePageBoxType::ArtBox}};
    for (const auto& entry : names) {
        if (name == QLatin1String(entry.name))
            return entry.type;
    }
    return std::nullopt;
}

// The fewest digits that still read back as the same double, so messages show 0.1 and not a long
// tail.
QString shortest(double number)
{
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

bool isFinite(const PageEntry& entry)
{
    const auto finiteBox = [](const RectTemplate<double>& box) {
        return std::isfinite(box.x0) && std::isfinite(box.y0) && std::isfinite(box.x1) && std::isfinite(box.y1);
    };
    return std::all_of(entry.boxes.begin(), entry.boxes.end(), finiteBox) && std::isfinite(entry.scaleX) &&
           std::isfinite(entry.scaleY);
}

} // namespace

// The engine is held by reference and has to outlive the helper.
PageEntryHelper::PageEntryHelper(const PageEntry& entry, QJSEngine& engine)
    : m_entry(entry)
    , m_engine(engine)
{
}

QJSValue PageEntryHelper::box(const QString& name) const
{
    const std::optional<ePageBoxType> type = boxNamed(name);
    if (!type) {
        // throwError only marks the exception in the engine and control comes back here, so a
        // value must still be returned.
        m_engine.throwError(preprocessorText(QT_TRANSLATE_NOOP("Preprocessor", "invalid box name: %1")).arg(name));
        return m_engine.newArray();
    }
    return boxToScript(m_engine, m_entry.box(*type));
}

void PageEntryHelper::setBox(const QString& name, const QJSValue& box)
{
    if (name.isEmpty())
        return m_engine.throwError(preprocessorText(QT_TRANSLATE_NOOP("Preprocessor", "need a valid box name")));
    const std::optional<ePageBoxType> type = boxNamed(name);
    // An unknown name is caught here as well, because an empty optional differs from both types.
    // Media, crop and art can be read but not set.
    if (type != ePageBoxType::BleedBox && type != ePageBoxType::TrimBox)
        return m_engine.throwError(
            preprocessorText(QT_TRANSLATE_NOOP("Preprocessor", "invalid box name: %1")).arg(name));
    const std::optional<RectTemplate<double>> corners = boxFromScript(box);
    if (!corners)
        return m_engine.throwError(
            preprocessorText(QT_TRANSLATE_NOOP("Preprocessor", "invalid content of box '%1': need to have 4 numbers"))
                .arg(name));
    // The corners may come in any order: 100, 200, 0, 0 is stored as 0, 0, 100, 200.
    m_entry.box(*type) = {std::min(corners->x0, corners->x1), std::min(corners->y0, corners->y1),
                          std::max(corners->x0, corners->x1), std::max(corners->y0, corners->y1)};
}

void PageEntryHelper::scalePage(double width, double height)
{
    const auto refuse = [&](const char* text) {
        m_engine.throwError(preprocessorText(text).arg(shortest(width), shortest(height)));
    };
    // Written so that a NaN fails too.
    if (!(width >= 1 && height >= 1))
        return refuse(
            QT_TRANSLATE_NOOP("Preprocessor", "invalid page size (%1, %2): both dimensions must be positive"));
    // Scaled on a copy, so that a refusal below leaves the entry as it was.
    PageEntry scaled = m_entry;
    // The scale factor divides by the trim size, so an empty trim box must not reach scaleEntryTo;
    // the next check refuses it.
    if (!scaled.box(ePageBoxType::TrimBox).isEmpty())
        scaleEntryTo(scaled, width, height);
    // An empty trim box has no scale that gives it a size, and a huge size overflows.
    if (scaled.box(ePageBoxType::TrimBox).isEmpty() || !isFinite(scaled))
        return refuse(QT_TRANSLATE_NOOP("Preprocessor", "the page cannot be scaled to (%1, %2)"));
    m_entry = scaled;
}

QJSValue PageEntryHelper::clone() const
{
    // The new helper has no parent, so the engine owns it and its garbage collector deletes it. It
    // starts from the current state, and later changes to either helper do not reach the other.
    return m_engine.newQObject(new PageEntryHelper(m_entry, m_engine));
}

} // namespace pdf::preprocessor
