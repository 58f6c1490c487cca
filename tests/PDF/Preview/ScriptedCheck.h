#pragma once

#include "PDF/Preview/Preflight/Indicator.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace pdf::test {

// A check whose update runs the test's function, made due by "test::Changed".
// Every update writes the check's name to the shared log first.
class ScriptedCheck : public preflight::Indicator
{
public:
    using Run = std::function<bool(ScriptedCheck&)>;

    ScriptedCheck(const QString& name, Run run, std::shared_ptr<std::vector<QString>> log)
        : Indicator(name, name + QStringLiteral(" check"), QString(), {QStringLiteral("test::Changed")})
        , m_run(std::move(run))
        , m_log(std::move(log))
    {
    }

    bool update() override
    {
        m_log->push_back(name());
        return m_run(*this);
    }

    QString okText() const override { return QStringLiteral("fine"); }

private:
    Run m_run;
    std::shared_ptr<std::vector<QString>> m_log;
};

// Update functions: finish with a status, or never finish.
inline ScriptedCheck::Run finishWith(int status, const QString& details = QString())
{
    return [status, details](ScriptedCheck& check) {
        check.setStatus(status, details);
        return true;
    };
}

inline bool neverFinishes(ScriptedCheck&)
{
    return false;
}

} // namespace pdf::test
