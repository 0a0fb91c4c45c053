#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace erpdb {

// The demo data's random source: xoshiro256** seeded through splitmix64, with its own
// integer-only draws, so that a seed gives the same data with any compiler and library
// (the standard distributions differ between libraries).
class DemoRandom
{
public:
    explicit DemoRandom(std::uint64_t seed);

    std::uint64_t next();
    // Uniform in [low, high], both included.
    std::int64_t between(std::int64_t low, std::int64_t high);
    // True with the given chance in percent.
    bool percent(int chance);
    // An index drawn with the given relative weights.
    std::size_t weighted(std::span<const int> weights);
    std::size_t weighted(std::initializer_list<int> weights)
    {
        return weighted(std::span<const int>(weights.begin(), weights.size()));
    }

    template<typename T> const T &pick(const std::vector<T> &items)
    {
        return items[std::size_t(between(0, std::int64_t(items.size()) - 1))];
    }

private:
    std::uint64_t m_state[4];
};

} // namespace erpdb
