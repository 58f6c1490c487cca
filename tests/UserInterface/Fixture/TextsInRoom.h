#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <ostream>
#include <string>
#include <tuple>

class QQuickItem;

namespace interface_test {

// Whether the interface's own texts show whole where they stand, at the
// window's size and in the language shown: no title, label, check box, hint,
// placeholder or choice of a combo box cut, elided, taller than its box or
// reaching out of what its clipping ancestors show, no two texts over each
// other, and no arrow or tick drawn where a clip should hide it. What a user
// typed, and the rows of a list view (names and paths of the user's things),
// are the user's, cut where they are long.

// The interface languages the program is built with, as the Language menu
// names them, and the name a test gives each.
struct BuiltInLanguage
{
    const char* name;
    const char* testName;
};

extern const BuiltInLanguage builtInLanguages[5];

// Named in a failing test's parameters.
void PrintTo(const BuiltInLanguage& language, std::ostream* out);

// Names the cases of a language and a second parameter with a `name`, as
// "Russian_Settings".
struct LanguageAndCaseName
{
    template <typename Info>
    std::string operator()(const Info& info) const
    {
        return std::string(std::get<0>(info.param).testName) + "_" + std::get<1>(info.param).name;
    }
};

// Until the scene has been laid out and drawn again.
void settleScene();

// What does not fit, over the states a test walks; a line that stays from
// state to state is told once, with the first state that showed it.
class UnfitTexts
{
public:
    // The texts below the item, under the state's name.
    void check(const QString& state, QQuickItem* top);
    // The texts below `cover` that lie over a text below `behind`, which
    // shows through around `cover`: a popup's title over the window's texts.
    void checkClearOf(const QString& state, QQuickItem* cover, QQuickItem* behind);

    // Fails the test, telling each line, unless everything fitted.
    void expectNone() const;

private:
    void add(const QString& state, const QStringList& lines);

    QStringList m_lines;
    QSet<QString> m_seen;
};

} // namespace interface_test
