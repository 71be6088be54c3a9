// Replaces the global operator new of the program it is linked into, and Bullet's allocator, to
// count calls; both still end in malloc and free.
#include "bench/allocation_counter.h"

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
namespace {

// Atomic because allocations may come from several threads, and constant-initialised, so counting
// already works while other static objects are being constructed.
std::atomic<std::uint64_t> gAllocations{0};
std::atomic<std::uint64_t> gBulletAllocations{0};

void* Counted(std::size_t size) {
  // Relaxed order is enough: the counter is only a tally and guards no other data.
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // operator new must give a non-null pointer even for size 0, while malloc(0) may return null.
  return std::malloc(size == 0 ? 1 : size);
}

void* CountedAligned(std::size_t size, std::align_val_t alignment) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a size that is a multiple of the alignment.
  return std::aligned_alloc(align, (size + align - 1) / align * align);
}

void* BulletAllocate(std::size_t size) {
  // Counted in both tallies, so Bullet's number is a part of the total. Calling malloc directly,
  // not operator new, keeps a block from being counted twice.
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  gBulletAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}

void BulletFree(void* block) {
  std::free(block);
}

// Bullet's blocks made before this runs are freed by the same free.
const bool gBulletCounted = [] {
  // Runs as a side effect of initialising the constant, so no call from main is needed.
  btAlignedAllocSetCustom(BulletAllocate, BulletFree);
  return true;
}();

}  // namespace

std::uint64_t AllocationCount() {
  return gAllocations.load(std::memory_order_relaxed);
}

std::uint64_t BulletAllocationCount() {
  return gBulletAllocations.load(std::memory_order_relaxed);
}

}  // namespace bench

void* operator new(std::size_t size) {
  // Counted reports failure as null; the throwing forms turn that into bad_alloc, while the
  // nothrow forms pass it on.
  if (void* block = bench::Counted(size)) return block;
  throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
  if (void* block = bench::Counted(size)) return block;
  throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return bench::Counted(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return bench::Counted(size);
}

// Chosen by the compiler for types aligned more strictly than plain new guarantees.
void* operator new(std::size_t size, std::align_val_t alignment) {
  if (void* block = bench::CountedAligned(size, alignment)) return block;
  throw std::bad_alloc();
}

void* operator new[](std::size_t size, std::align_val_t alignment) {
  if (void* block = bench::CountedAligned(size, alignment)) return block;
  throw std::bad_alloc();
}

// The delete forms must all end in free, because the blocks come from malloc or aligned_alloc.
// Replacing only new would hand those blocks to the library's own delete.
void operator delete(void* block) noexcept {
  std::free(block);
}

void operator delete[](void* block) noexcept {
  std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept {
  std::free(block);
}

// free accepts aligned_alloc blocks as they are, so the alignment is not needed.
void operator delete(void* block, std::align_val_t) noexcept {
  std::free(block);
}

void operator delete[](void* block, std::align_val_t) noexcept {
  std::free(block);
}

void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
  std::free(block);
}

void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
  std::free(block);
}
