#pragma once

namespace acrobat {

// Far deeper than the objects of any real file nest; walks through a damaged
// or hostile file give up there instead of exhausting the stack.
constexpr int kMaxNesting = 1000;

// One level deeper for the lifetime of the guard.
class Deeper
{
public:
    explicit Deeper(int& depth)
        : m_depth(++depth)
    {
    }
    ~Deeper() { --m_depth; }

    Deeper(const Deeper&) = delete;
    Deeper& operator=(const Deeper&) = delete;

private:
    int& m_depth;
};

} // namespace acrobat
