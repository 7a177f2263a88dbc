// How much of one answer line the program keeps: the first 64 KiB; the rest,
// up to the line end, is read and dropped so memory stays bounded.
#pragma once

#include <cstddef>

namespace nbl {

constexpr std::size_t kMaxLineBytes = 64 * 1024;

}  // namespace nbl
