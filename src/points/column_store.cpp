// The page's numbers stored column by column with each column's rule
// compiled in: the table of page columns is constant, so each one's test and
// value are inlined rather than called through the table.
#include "points/column_store.h"

#include <utility>

namespace nbl::points {

namespace {

template <std::size_t I>
void store_page(float* values, std::size_t n, const RunParameters& p, const ModelResults& m,
                const PageValues& v, bool metric) {
  constexpr PageColumn page = kPageColumns[I];
  if constexpr (!page.word) {
    if (values != nullptr) values[n] = page_value(page, p, m, v, metric);
  }
}

template <std::size_t... I>
[[gnu::flatten]] void store_pages(std::index_sequence<I...>, float* const* values, std::size_t n,
                                  const RunParameters& p, const ModelResults& m,
                                  const PageValues& v, bool metric) {
  (store_page<I>(values[I], n, p, m, v, metric), ...);
}

}  // namespace

RunColumnStore::RunColumnStore(const std::vector<Target>& targets, bool metric) : metric_(metric) {
  for (const Target& t : targets) {
    const RunColumn& c = *t.column;
    if (c.from == RunColumn::From::Page && !c.word && page_[c.row] == nullptr) {
      page_[c.row] = t.values;
    } else {
      others_.push_back(t);
    }
  }
}

void RunColumnStore::store(std::size_t n, const RunParameters& p, const ModelResults& m,
                           const PageValues& v) const {
  store_pages(std::make_index_sequence<kPages>{}, page_, n, p, m, v, metric_);
  for (const Target& t : others_) t.values[n] = run_value(*t.column, p, m, v, metric_);
}

}  // namespace nbl::points
