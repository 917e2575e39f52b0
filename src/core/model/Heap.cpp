#include "Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace tressil {

void PrepareHeapForADay() {
  constexpr std::size_t kStep = 64u << 20;
  constexpr std::uintptr_t kHugePage = 2u << 20;
  if (!mallopt(M_MMAP_THRESHOLD, kStep) || !mallopt(M_TOP_PAD, kStep) ||
      !mallopt(M_TRIM_THRESHOLD, 2 * kStep))
    return;
  // The heap goes on from a huge-page boundary. Growing it writes a block header at the
  // boundary before the range can be marked, and a huge page touched in small pages stays
  // so: the first one is filled by a block that is kept and never written, and what the
  // program allocates starts in the clean huge pages after it.
  const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t from = (start + kHugePage - 1) & ~(kHugePage - 1);
  if (from != start && sbrk(static_cast<intptr_t>(from - start)) == reinterpret_cast<void*>(-1))
    return;
  static void* volatile firstPage = std::malloc(kHugePage - 64);
  (void)firstPage;
  const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
  if (after > from + 2 * kHugePage)
    madvise(reinterpret_cast<void*>(from + kHugePage), after - from - kHugePage, MADV_HUGEPAGE);
}

}  // namespace tressil
