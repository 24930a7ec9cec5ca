#pragma once

#include <cstddef>

namespace platform {

// DOS needed page locks for whatever an interrupt might touch. Linux needs none.
inline void lock_data(const void* /*address*/, std::size_t /*size*/) {}

}  // namespace platform
