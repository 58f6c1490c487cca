#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace acrohost {

// Numbers by keys that are never removed, in one open-addressed table: a
// look-up reads a few neighbouring slots instead of following a node per
// entry, which was most of what handing out a direct Cos object cost.
template <class Key>
class InsertOnlyIndex
{
    static_assert(std::is_trivially_copyable_v<Key> && sizeof(Key) <= sizeof(std::uint64_t),
                  "keys are compared and hashed by their bytes");

public:
    // The number under key; made by make() and entered when key is new.
    template <class Make>
    std::uint32_t findOrAdd(Key key, const Make& make)
    {
        if (m_size * 2 >= m_slots.size())
            grow();
        std::size_t at = position(key);
        for (; m_slots[at].used; at = (at + 1) & (m_slots.size() - 1)) {
            if (std::memcmp(&m_slots[at].key, &key, sizeof key) == 0)
                return m_slots[at].number;
        }
        const std::uint32_t number = make();
        m_slots[at] = {key, number, true};
        ++m_size;
        return number;
    }

private:
    struct Slot
    {
        Key key;
        std::uint32_t number;
        bool used;
    };

    // Fibonacci hashing: the high bits of the product spread keys that differ
    // only in their low bits, as neighbouring addresses do.
    std::size_t position(const Key& key) const
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &key, sizeof key);
        return std::size_t((bits * 0x9E3779B97F4A7C15ull) >> m_shift);
    }

    // Twice the slots, at most half of them used afterwards.
    void grow()
    {
        std::vector<Slot> old(m_slots.empty() ? 64 : m_slots.size() * 2);
        old.swap(m_slots);
        m_shift = 64;
        for (std::size_t size = m_slots.size(); size > 1; size >>= 1)
            --m_shift;
        for (const Slot& slot : old) {
            if (!slot.used)
                continue;
            std::size_t at = position(slot.key);
            while (m_slots[at].used)
                at = (at + 1) & (m_slots.size() - 1);
            m_slots[at] = slot;
        }
    }

    std::vector<Slot> m_slots;
    std::size_t m_size = 0;
    int m_shift = 64;
};

} // namespace acrohost
