#pragma once

#include <functional>

namespace art {

/// Calls `work` for each index below `count`, on all cores and in no set order. May be nested. An exception from any
/// call is thrown again here.
void ParallelFor(int count, const std::function<void(int index)>& work);

}  // namespace art
