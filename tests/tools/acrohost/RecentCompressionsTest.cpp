#include "tools/acrohost/content/RecentCompressions.h"
#include "PDF/MuPDF/FlateEncoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Kept bytes are only ever those of the very same operators, however many
// others came between; operators too long to keep are compressed all the same.
TEST(RecentCompressions, GiveTheBytesOfTheOperatorsAsked)
{
    acrohost::RecentCompressions compressions;
    std::vector<std::string> operators;
    for (int i = 0; i < 12; ++i)
        operators.push_back("q 1 0 0 1 " + std::to_string(i) + " 0 cm /Fm0 Do Q\n");
    operators.push_back(std::string(100 * 1024, 'x'));
    for (int round = 0; round < 2; ++round) {
        for (const std::string& text : operators)
            EXPECT_EQ(compressions.compressed(text), mupdf::flateEncode(text)) << text.substr(0, 20);
        for (auto it = operators.rbegin(); it != operators.rend(); ++it)
            EXPECT_EQ(compressions.compressed(*it), mupdf::flateEncode(*it)) << it->substr(0, 20);
    }
    EXPECT_EQ(compressions.compressed(""), mupdf::flateEncode(""));
}
