#include "tools/acrohost/document/InsertOnlyIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// Keys met again keep their first number through every growth of the table;
// keys that differ in their high bits only, or are zero, are told apart.
TEST(InsertOnlyIndex, KeepsTheFirstNumberOfEachKey)
{
    acrohost::InsertOnlyIndex<std::int64_t> index;
    std::vector<std::int64_t> keys{0, -1};
    for (std::int64_t i = 1; i <= 3000; ++i)
        keys.push_back(i % 2 ? i * 16 : i << 40);
    std::uint32_t made = 0;
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(index.findOrAdd(keys[i], [&] { return made++; }), i) << keys[i];
    }
    EXPECT_EQ(made, keys.size()) << "made once per key";

    acrohost::InsertOnlyIndex<float> reals;
    EXPECT_EQ(reals.findOrAdd(0.0f, [] { return 1u; }), 1u);
    EXPECT_EQ(reals.findOrAdd(-0.0f, [] { return 2u; }), 2u) << "by bits: -0 is another value";
}
