#pragma once
// A table of records with explicit bounds 0..ub(), as the world keeps them.
// Every index is checked: an index outside the bounds is a programming error
// and throws TableIndexError, never a silent read. ub() is -1 when empty.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrov {

class TableIndexError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

template <class T>
class Table {
public:
    Table() = default;
    // A table with bounds 0..ub of default records.
    explicit Table(std::int64_t ub) { redim(ub); }

    T& operator[](std::int64_t i) { check(i); return items_[static_cast<std::size_t>(i)]; }
    const T& operator[](std::int64_t i) const { check(i); return items_[static_cast<std::size_t>(i)]; }

    std::int32_t ub() const { return static_cast<std::int32_t>(items_.size()) - 1; }
    std::int32_t size() const { return static_cast<std::int32_t>(items_.size()); }
    bool empty() const { return items_.empty(); }
    bool contains(std::int64_t i) const { return i >= 0 && i < static_cast<std::int64_t>(items_.size()); }

    // New bounds 0..ub with every element reset (ub -1 empties the table).
    void redim(std::int64_t ub)
    {
        checkBound(ub);
        items_.assign(static_cast<std::size_t>(ub + 1), T{});
    }
    // New bounds 0..ub keeping the elements that stay inside them.
    void redimPreserve(std::int64_t ub)
    {
        checkBound(ub);
        items_.resize(static_cast<std::size_t>(ub + 1));
    }
    // Every element back to its default record, bounds unchanged.
    void reset() { for (auto& item : items_) item = T{}; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const Table&) const = default;

private:
    void check(std::int64_t i) const
    {
        if (!contains(i))
            throw TableIndexError("table index " + std::to_string(i) + " outside 0.." + std::to_string(ub()));
    }
    static void checkBound(std::int64_t ub)
    {
        if (ub < -1 || ub > 10'000'000)
            throw TableIndexError("table upper bound " + std::to_string(ub) + " out of range");
    }

    std::vector<T> items_;
};

// A fixed-size table 0..N-1 (planets, commodities, enemies ...).
template <class T, std::int32_t N>
class FixedTable {
public:
    static constexpr std::int32_t Count = N;

    T& operator[](std::int64_t i) { check(i); return items_[static_cast<std::size_t>(i)]; }
    const T& operator[](std::int64_t i) const { check(i); return items_[static_cast<std::size_t>(i)]; }

    static constexpr std::int32_t ub() { return N - 1; }
    static constexpr std::int32_t size() { return N; }
    static constexpr bool contains(std::int64_t i) { return i >= 0 && i < N; }
    void reset() { for (auto& item : items_) item = T{}; }

    auto begin() { return std::begin(items_); }
    auto end() { return std::end(items_); }
    auto begin() const { return std::begin(items_); }
    auto end() const { return std::end(items_); }

    bool operator==(const FixedTable&) const = default;

private:
    static void check(std::int64_t i)
    {
        if (!contains(i))
            throw TableIndexError("table index " + std::to_string(i) + " outside 0.." + std::to_string(N - 1));
    }

    T items_[N]{};
};

} // namespace kestrov
