// Places and entries of the points of a space.
#include "points/point_space.h"

namespace nbl::points {

std::size_t PointSpace::points_per_case() const {
  // Starting from 1 gives a case without dimensions its single point; a zero extent leaves none.
  std::size_t n = 1;
  for (std::size_t extent : shape) n *= extent;
  return n;
}

void PointSpace::place_of(std::size_t n, std::size_t* at) const {
  std::size_t k = n % points_per_case();
  // Peels off the fastest dimension first: with shape {2, 3}, point 4 gives {1, 1}.
  for (std::size_t d = shape.size(); d-- > 0;) {
    at[d] = k % shape[d];
    k /= shape[d];
  }
}

void PointSpace::entries_at(std::size_t n, RunEntries& e) const {
  // The case's entries must come first, since the varied inputs are typed over them.
  case_entries(n / points_per_case(), e);
  std::vector<std::size_t> at(shape.size());
  place_of(n, at.data());
  for (const VariedInput& v : varied) {
    std::ptrdiff_t offset = 0;
    for (std::size_t d = 0; d < shape.size(); ++d)
      offset += static_cast<std::ptrdiff_t>(at[d]) * v.strides[d];
    type_varied(e, v.question, v.values[offset]);
  }
}

}  // namespace nbl::points
