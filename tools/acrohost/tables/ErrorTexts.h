#pragma once

#include "plugin/sdk/ASExcept.h"

#include <map>
#include <string>
#include <vector>

namespace acrohost {

// The texts behind host error codes: each distinct text of a system gets its
// own code, so a raise's text can be read back from its code alone.
class ErrorTexts
{
public:
    // The raise of a table function called from another thread than the
    // host's; its code is fixed, since that thread must not touch the table.
    static ASErrorCode offMainThread(ASInt32 system);

    ASErrorCode codeFor(ASInt32 system, const std::string& text);
    // Empty for a code the host never gave out.
    std::string text(ASErrorCode code) const;

private:
    std::map<ASInt32, std::vector<std::string>> m_texts;
    std::map<std::pair<ASInt32, std::string>, ASErrorCode> m_codes;
};

} // namespace acrohost
