#include "tools/acrohost/tables/ErrorTexts.h"

namespace acrohost {
namespace {

// Error numbers within a system are 16 bits: 0 stands for no error and the
// last one for a call off the main thread.
constexpr ASInt32 kOffMainThread = 0xFFFF;
constexpr std::size_t kCodesPerSystem = kOffMainThread - 1;

} // namespace

ASErrorCode ErrorTexts::offMainThread(ASInt32 system)
{
    return ErrBuildCode(ErrAlways, system, kOffMainThread);
}

ASErrorCode ErrorTexts::codeFor(ASInt32 system, const std::string& text)
{
    const auto known = m_codes.find({system, text});
    if (known != m_codes.end())
        return known->second;
    std::vector<std::string>& texts = m_texts[system];
    if (texts.size() == kCodesPerSystem) {
        // A system out of numbers keeps reusing its last one for new texts.
        m_codes.erase({system, texts.back()});
        texts.pop_back();
    }
    texts.push_back(text);
    const ASErrorCode code = ErrBuildCode(ErrAlways, system, static_cast<ASInt32>(texts.size()));
    m_codes.emplace(std::make_pair(system, text), code);
    return code;
}

std::string ErrorTexts::text(ASErrorCode code) const
{
    if (ErrGetCode(code) == kOffMainThread)
        return "called off the host's main thread";
    const auto texts = m_texts.find(ErrGetSystem(code));
    const auto number = static_cast<std::size_t>(ErrGetCode(code));
    if (texts == m_texts.end() || number == 0 || number > texts->second.size())
        return {};
    return texts->second[number - 1];
}

} // namespace acrohost
