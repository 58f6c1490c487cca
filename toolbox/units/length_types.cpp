/*
 * Registers the two length types with Qt's meta-type system through one shared template, and makes
 * concurrent callers wait until the first registration is done.
 */
#include "toolbox/units/length_types.h"

#include "toolbox/units/multi_unit.h"

#include <mutex>

namespace toolbox::paper {

namespace {

template <typename Length>
void registerLength(const char* name, const char* alias)
{
    const int id = qRegisterMetaType<Length>(name);
    QMetaType::registerTypedef(alias, id);
    qRegisterMetaTypeStreamOperators<Length>(name);
    QMetaType::registerComparators<Length>();
    QMetaType::registerConverter<Length, QString>(&Length::toString);
    QMetaType::registerConverter<QString, Length>(&Length::fromString);
}

} // namespace

void registerLengthTypes()
{
    // Qt warns and refuses a converter already registered for the same pair of types, so a
    // repeated call must not reach registerLength().
    static std::once_flag once;
    std::call_once(once, [] {
        registerLength<multi_t>("toolbox::paper::multi_t", "paper::multi_t");
        registerLength<universal_t>("toolbox::paper::universal_t", "paper::universal_t");
    });
}

} // namespace toolbox::paper
