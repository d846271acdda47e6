#pragma once
// Work that must stay small, run in a child process under a memory limit, so
// that a fault shows as a failed test rather than a machine out of memory.
// Under AddressSanitizer, whose shadow memory takes terabytes of address space,
// the limit is left off and the peak says little (freed memory is held back).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VELORIM_RECORD_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELORIM_RECORD_ASAN 1
#endif
#endif

namespace velorim::record::testing {

#ifdef VELORIM_RECORD_ASAN
inline constexpr bool kMemoryMeasured = false;
#else
inline constexpr bool kMemoryMeasured = true;
#endif

// The child's address space: room for the test's own image and a few hundred MiB.
inline constexpr rlim_t kChildMemoryLimit = rlim_t{1} << 30;

struct ChildRun {
  int status = -1;  // the exit status; -1 killed by a signal
  long peakKb = 0;  // peak resident memory
};

inline void limitMemory() {
#ifndef VELORIM_RECORD_ASAN
  const rlimit limit{kChildMemoryLimit, kChildMemoryLimit};
  ::setrlimit(RLIMIT_AS, &limit);
#endif
}

inline ChildRun waitFor(pid_t pid) {
  ChildRun run;
  int status = 0;
  rusage use{};
  if (::wait4(pid, &status, 0, &use) != pid) return run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.peakKb = use.ru_maxrss;
  return run;
}

// `work` in a forked child; exit status 0 when it returned true.
inline ChildRun inChild(const std::function<bool()>& work) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    limitMemory();
    bool ok = false;
    try {
      ok = work();
    } catch (...) {
    }
    std::fflush(nullptr);
    ::_exit(ok ? 0 : 1);
  }
  return waitFor(pid);
}

// A program run with `args`, its standard error to `errFile`.
inline ChildRun runProgram(const std::vector<std::string>& args, const std::string& errFile) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    limitMemory();
    if (!std::freopen(errFile.c_str(), "w", stderr) || !std::freopen("/dev/null", "w", stdout))
      ::_exit(127);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  return waitFor(pid);
}

}  // namespace velorim::record::testing
