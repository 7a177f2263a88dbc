// The walk of the points: the values of the varied inputs compared with the
// point before, bit for bit, and the walk taken up from the last prefix that
// none of the changed ones reaches.
#include "points/point_walk.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace nbl::points {

namespace {

std::uint32_t bits_of(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

PointWalk::PointWalk(const PointSpace& space, std::size_t first)
    : space_(space),
      at_(space.shape.size(), 0),
      walked_case_(std::numeric_limits<std::size_t>::max()) {
  static_assert(kQuestionCount <= std::numeric_limits<decltype(changed_)>::digits,
                "one bit of changed_ for each varied input");
  for (const VariedInput& v : space.varied) inputs_.push_back({&v, 0, 0});
  std::sort(inputs_.begin(), inputs_.end(),
            [](const Input& a, const Input& b) { return a.varied->question < b.varied->question; });
  prefixes_.assign(std::max<std::size_t>(inputs_.size(), 1), EntriesWalk(kStartupParameters));
  if (space.size() == 0) return;
  case_ = first / space.points_per_case();
  space.place_of(first, at_.data());
  for (Input& input : inputs_) {
    for (std::size_t d = 0; d < at_.size(); ++d)
      input.offset += static_cast<std::ptrdiff_t>(at_[d]) * input.varied->strides[d];
  }
}

void PointWalk::step() {
  for (std::size_t d = at_.size(); d-- > 0;) {
    ++at_[d];
    for (Input& input : inputs_) input.offset += input.varied->strides[d];
    if (at_[d] < space_.shape[d]) return;
    at_[d] = 0;
    const auto extent = static_cast<std::ptrdiff_t>(space_.shape[d]);
    for (Input& input : inputs_) input.offset -= extent * input.varied->strides[d];
  }
  ++case_;
}

EntriesOutcome PointWalk::next(RunParameters& p) {
  if (started_) step();
  started_ = true;
  const bool new_case = case_ != walked_case_;
  if (new_case) {
    walked_case_ = case_;
    space_.case_entries(case_, entries_);
    valid_ = 0;
  }
  // Each varied input typed where its value changed; the first of them decides
  // which prefixes still hold.
  const std::size_t k = inputs_.size();
  std::size_t first_changed = k;
  std::uint64_t changed = 0;
  for (std::size_t j = 0; j < k; ++j) {
    Input& input = inputs_[j];
    const float value = input.varied->values[input.offset];
    const std::uint32_t bits = bits_of(value);
    if (!new_case && bits == input.bits) continue;
    input.bits = bits;
    changed |= std::uint64_t{1} << j;
    if (first_changed == k) first_changed = j;
    type_varied(entries_, input.varied->question, value);
  }
  valid_ = std::min(valid_, first_changed + 1);
  if (valid_ == 0) {
    prefixes_[0] = EntriesWalk(kStartupParameters);
    prefixes_[0].walk_to(entries_, k > 0 ? inputs_[0].varied->question : Question::VS);
    valid_ = 1;
  }
  // An input that changed at the point before too changes at every point: the
  // prefixes after it would serve one point only, so the walk goes on from the
  // prefix before it. Otherwise every prefix is walked for the points to come.
  const bool every_point = first_changed < k && ((changed_ >> first_changed) & 1u);
  if (!every_point) {
    for (; valid_ < k; ++valid_) {
      prefixes_[valid_] = prefixes_[valid_ - 1];
      prefixes_[valid_].walk_to(entries_, inputs_[valid_].varied->question);
    }
  }
  changed_ = changed;
  return prefixes_[valid_ - 1].finish(entries_, p);
}

}  // namespace nbl::points
