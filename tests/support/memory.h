#pragma once
// What the soaks and benchmarks read of the process's memory.
#include <sys/resource.h>

// Under AddressSanitizer freed memory is held back on purpose, so resident
// memory says nothing about the game there.
#if defined(__SANITIZE_ADDRESS__)
#define VELORIM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELORIM_ASAN 1
#endif
#endif

namespace velorim::support {

// Peak resident memory of the process so far, in KiB.
inline long peakRssKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

}  // namespace velorim::support
