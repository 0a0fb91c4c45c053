#include "erpdb/DemoRandom.h"

#include <numeric>

namespace erpdb {

namespace {

std::uint64_t splitMix(std::uint64_t &state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t rotate(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

} // namespace

DemoRandom::DemoRandom(std::uint64_t seed)
{
    for (std::uint64_t &word : m_state)
        word = splitMix(seed);
}

std::uint64_t DemoRandom::next()
{
    const std::uint64_t result = rotate(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = rotate(m_state[3], 45);
    return result;
}

std::int64_t DemoRandom::between(std::int64_t low, std::int64_t high)
{
    const std::uint64_t range = std::uint64_t(high - low) + 1;
    if (range == 0) // the whole 64-bit range
        return std::int64_t(next());
    // Rejects the top values that would favour the low results.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t draw = next();
    while (draw >= limit)
        draw = next();
    return low + std::int64_t(draw % range);
}

bool DemoRandom::percent(int chance)
{
    return between(0, 99) < chance;
}

std::size_t DemoRandom::weighted(std::span<const int> weights)
{
    std::int64_t draw = between(0, std::accumulate(weights.begin(), weights.end(), 0) - 1);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        draw -= weights[i];
        if (draw < 0)
            return i;
    }
    return weights.size() - 1;
}

} // namespace erpdb
