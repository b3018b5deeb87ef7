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
#include <vector>

namespace galaxy {

struct Int3 {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    friend bool operator==(const Int3&, const Int3&) = default;
};

// A table of a fixed number of Int3, all zero at first, used like a std::vector that never
// changes its size. Its storage comes from calloc, which takes a block this large straight from
// the system as untouched zero pages: an entry costs resident memory only once it is written,
// so the start disc's 28,000 stars keep 340 KB of a 3.84 MB table resident, and nothing is
// zeroed by hand at start-up.
class Int3Table {
public:
    using value_type = Int3;
    using size_type = std::size_t;
    using iterator = Int3*;
    using const_iterator = const Int3*;
    using reference = Int3&;
    using const_reference = const Int3&;

    explicit Int3Table(std::size_t size);
    Int3Table(const Int3Table& other);
    Int3Table(Int3Table&& other) noexcept;
    Int3Table& operator=(const Int3Table& other);
    Int3Table& operator=(Int3Table&& other) noexcept;
    ~Int3Table() = default;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Int3* data() { return data_.get(); }
    const Int3* data() const { return data_.get(); }
    Int3* begin() { return data(); }
    Int3* end() { return data() + size_; }
    const Int3* begin() const { return data(); }
    const Int3* end() const { return data() + size_; }
    Int3& operator[](std::size_t n) { return data_.get()[n]; }
    const Int3& operator[](std::size_t n) const { return data_.get()[n]; }
    Int3& front() { return data_.get()[0]; }
    const Int3& front() const { return data_.get()[0]; }

    operator std::vector<Int3>() const { return std::vector<Int3>(begin(), end()); }

    friend bool operator==(const Int3Table& a, const Int3Table& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    struct Release {
        void operator()(Int3* p) const { std::free(p); }
    };
    static Int3* Allocate(std::size_t size);

    std::unique_ptr<Int3, Release> data_;
    std::size_t size_ = 0;
};

// One kiloparsec in metres, for every radius shown to the user (tables, charts, curve radii).
inline constexpr double kMetresPerKpc = 3.08577e19;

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
    std::vector<std::uint64_t> words_;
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
    std::vector<double> radialProbability;
};

} // namespace galaxy
