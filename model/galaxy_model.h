#pragma once
// The model disc: the parameters of its density function, its stars in lattice and display
// units, and the corners of the reference cube. One instance lives for the whole run; its tables
// are sized once and overwritten in place by every generation.
//
// Frames and units:
//   lattice units  - one cell of the 540 x 40 x 540 generation lattice, 1/9 kpc; x and z span
//                    the disc plane, y is the height above the mid-plane. StarTable uses them.
//   display units  - 1.5 lattice units (1/6 kpc); DisplayStars and CubeCorners use them.
// Stars are numbered from 1 in the user-facing sense; in code star n is at index n - 1.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace galaxy {

struct Int3 {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    friend bool operator==(const Int3&, const Int3&) = default;
};

// A table of a fixed number of T (an implicit-lifetime type whose all-zero bytes are its zero
// value), all zero at first, used like a std::vector that never changes its size. Its storage
// comes from calloc, which takes a block this large straight from the system as untouched zero
// pages: an entry costs resident memory only once it is written, so the start disc's 28,000
// stars keep 340 KB of a 3.84 MB star table resident, and nothing is zeroed by hand when the
// program starts.
template <class T>
class ZeroedTable {
public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;
    using reference = T&;
    using const_reference = const T&;

    explicit ZeroedTable(std::size_t size) : data_(Allocate(size)), size_(size) {}
    ZeroedTable(const ZeroedTable& other) : data_(Allocate(other.size_)), size_(other.size_)
    {
        std::copy(other.begin(), other.end(), begin());
    }
    ZeroedTable(ZeroedTable&& other) noexcept
        : data_(std::move(other.data_)), size_(std::exchange(other.size_, 0))
    {
    }
    ZeroedTable& operator=(const ZeroedTable& other)
    {
        if (this != &other) {
            ZeroedTable copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    ZeroedTable& operator=(ZeroedTable&& other) noexcept
    {
        data_ = std::move(other.data_);
        size_ = std::exchange(other.size_, 0);
        return *this;
    }
    ~ZeroedTable() = default;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return data_.get(); }
    const T* data() const { return data_.get(); }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }
    T& operator[](std::size_t n) { return data_.get()[n]; }
    const T& operator[](std::size_t n) const { return data_.get()[n]; }
    T& front() { return data_.get()[0]; }
    const T& front() const { return data_.get()[0]; }
    operator std::vector<T>() const { return std::vector<T>(begin(), end()); }

    friend bool operator==(const ZeroedTable& a, const ZeroedTable& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    struct Release {
        void operator()(T* p) const { std::free(p); }
    };
    static T* Allocate(std::size_t size)
    {
        static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
        if (size == 0) {
            return nullptr;
        }
        auto* p = static_cast<T*>(std::calloc(size, sizeof(T)));
        if (p == nullptr) {
            throw std::bad_alloc();
        }
        return p;
    }

    std::unique_ptr<T, Release> data_;
    std::size_t size_ = 0;
};

using Int3Table = ZeroedTable<Int3>;

inline constexpr std::int32_t kStarCapacity = 320000;
inline constexpr int kLatticeX = 540;  // cells along x (index i = 1..540, x = i - 270)
inline constexpr int kLatticeY = 40;   // cells along y (index j = 1..40,  y = j - 20)
inline constexpr int kLatticeZ = 540;  // cells along z (index k = 1..540, z = k - 270)
inline constexpr std::int64_t kLatticeCells =
    std::int64_t{kLatticeX} * kLatticeY * kLatticeZ;  // 11,664,000
// Squared distances from the centre that occur inside the disc: 0..270^2.
inline constexpr int kRadialProbabilityEntries = 270 * 270 + 1;

// The occupancy of every lattice cell, one bit each (1.46 MB rather than 46.7 MB for one int32
// per cell): generation writes it and only its own reference and tests read it back. Cells are
// numbered k fastest, then j, then i, so the generation's walk writes the bits in order.
class OccupancyGrid {
public:
    static constexpr std::int64_t kWords = (kLatticeCells + 63) / 64;

    OccupancyGrid() : words_(static_cast<std::size_t>(kWords)) {}

    // The number of the cell with lattice indices i, j, k (each from 1).
    static std::int64_t CellNumber(int i, int j, int k)
    {
        return (std::int64_t{i - 1} * kLatticeY + (j - 1)) * kLatticeZ + (k - 1);
    }

    bool At(std::int64_t cell) const
    {
        return (words_[static_cast<std::size_t>(cell >> 6)] >> (cell & 63)) & 1u;
    }

    void Set(std::int64_t cell, bool occupied)
    {
        std::uint64_t& word = words_[static_cast<std::size_t>(cell >> 6)];
        const std::uint64_t bit = std::uint64_t{1} << (cell & 63);
        word = occupied ? (word | bit) : (word & ~bit);
    }

    // Bit b of word w is cell 64 w + b; the bits past the last cell stay 0.
    std::uint64_t* Words() { return words_.data(); }

    friend bool operator==(const OccupancyGrid&, const OccupancyGrid&) = default;

private:
    ZeroedTable<std::uint64_t> words_;
};

struct GalaxyModel {
    GalaxyModel();

    double initialDensity = 0.0;   // Sigma0, kg/m^2
    double scaleLength = 0.0;      // a, kpc
    double peakProbability = 0.0;  // 1.16 * initialDensity / 1.37, dimensionless

    std::int32_t starCount = 0;           // valid entries of both star tables
    Int3Table starTable;                  // kStarCapacity entries, lattice units
    Int3Table displayStars;               // kStarCapacity entries, display units
    std::array<Int3, 8> cubeCorners{};    // display units; all 0 until the first generation

    // Written by every generation; its content between two generations has no meaning.
    OccupancyGrid occupancyGrid;

    // Scratch of the generation, kept here so that a generation allocates nothing: the radial
    // factor of the occupation probability per squared distance 0..270^2 (see CellProbability
    // in model/generation.h).
    ZeroedTable<double> radialProbability;
};

} // namespace galaxy
