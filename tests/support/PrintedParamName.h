#pragma once

#include <gtest/gtest.h>

#include <string>

namespace folvane::test {

// `text` as a test name, which may hold letters, digits and underscores only:
// every other run of characters becomes one underscore, a minus sign before a
// number "Minus".
std::string validTestName(const std::string& text);

// Names each case of a parameterised test after its printed value, so that
// the name says what the case is and stays the same from run to run.
struct PrintedParamName
{
    template <typename Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const
    {
        return validTestName(testing::PrintToString(info.param));
    }
};

} // namespace folvane::test
