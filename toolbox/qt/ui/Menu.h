#pragma once

#include <QMap>
#include <QMenu>
#include <QString>

#include <functional>

class QAction;

namespace toolbox::qt::ui {

// A menu whose items may carry an enabled rule, evaluated again each time the
// menu is about to open and on every refresh.
class Menu : public QMenu
{
    Q_OBJECT

public:
    using action_t = std::function<void(bool checked)>;
    using rule_t = std::function<bool()>;

    explicit Menu(QWidget* parent);

    Menu* addMenu(const QString& title);
    // An empty action leaves the item without a handler; without a rule the
    // item stays enabled.
    QAction* addItem(const QString& title, const action_t& action, const rule_t& rule = {});
    // Removes every item and submenu; their rules are dropped first.
    void clear();

    // Re-evaluates the rules of this menu and, with recursive, of its submenus.
    Q_INVOKABLE void updateMenu(bool recursive);

private slots:
    void onAboutToShow();

private:
    void evaluateRules();

    QMap<QAction*, rule_t> m_rules;
};

} // namespace toolbox::qt::ui
