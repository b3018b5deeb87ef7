#include "model/galaxy_model.h"

#include <new>
#include <utility>

namespace galaxy {

Int3* Int3Table::Allocate(std::size_t size)
{
    if (size == 0) {
        return nullptr;
    }
    // Int3 is an implicit-lifetime type: calloc's zero bytes are zero entries.
    auto* p = static_cast<Int3*>(std::calloc(size, sizeof(Int3)));
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return p;
}

Int3Table::Int3Table(std::size_t size) : data_(Allocate(size)), size_(size) {}

Int3Table::Int3Table(const Int3Table& other) : data_(Allocate(other.size_)), size_(other.size_)
{
    std::copy(other.begin(), other.end(), begin());
}

Int3Table::Int3Table(Int3Table&& other) noexcept
    : data_(std::move(other.data_)), size_(std::exchange(other.size_, 0))
{
}

Int3Table& Int3Table::operator=(const Int3Table& other)
{
    if (this != &other) {
        Int3Table copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Int3Table& Int3Table::operator=(Int3Table&& other) noexcept
{
    data_ = std::move(other.data_);
    size_ = std::exchange(other.size_, 0);
    return *this;
}

GalaxyModel::GalaxyModel()
    : starTable(kStarCapacity),
      displayStars(kStarCapacity),
      radialProbability(kRadialProbabilityEntries)
{
}

} // namespace galaxy
