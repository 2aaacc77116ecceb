#pragma once

namespace engine {

/// The most bones that one skinned mesh may have.
inline constexpr int kMaxBones = 64;

/// Things are drawn in the order of their queues; within one, opaque things from near to far, others from far to near.
inline constexpr int kDecalQueue = 2500;  ///< the first queue that is not opaque
inline constexpr int kShadowQueue = 2600;
inline constexpr int kBlendedQueue = 3000;

}  // namespace engine
