#pragma once

#include <cstdint>

namespace bench {

/// How often this thread has called `operator new`, from any library.
std::uint64_t AllocationCount();

}  // namespace bench
