#pragma once

#include <cstddef>
#include <cstdint>

namespace flockguard::test {

// Folds `size` bytes into an FNV-1a hash.
void HashBytes(std::uint64_t& hash, const void* data, std::size_t size);

// Every object of the active scene: names, active flags and poses, bit for bit.
std::uint64_t ActiveSceneHash();

}  // namespace flockguard::test
