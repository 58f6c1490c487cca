#pragma once

namespace mupdf {

// Counts how deep a walk through a document's object graph has gone. Outside
// input can nest objects (chains of links, forms in forms) far deeper than any
// real file; walks give up below this depth instead of overflowing the stack.
class NestingDepth
{
public:
    static constexpr int kLimit = 500;

    // One level deeper for the lifetime of the guard.
    class Guard
    {
    public:
        explicit Guard(NestingDepth& depth)
            : m_depth(depth)
        {
            ++m_depth.m_level;
        }
        ~Guard() { --m_depth.m_level; }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        NestingDepth& m_depth;
    };

    bool exhausted() const { return m_level >= kLimit; }

private:
    int m_level = 0;
};

} // namespace mupdf
