# What ./check and scripts/check-sanitizers.sh share (sourced, not run): stages that
# print their time, and a ctest run that fails on a skip as on a failure.

# children_cpu: the CPU seconds (user + system) of this shell's finished children, from
# the kernel's count for the shell ($$: a command substitution is a process of its own).
children_cpu() {
  awk -v hz="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); printf "%.0f", ($14 + $15) / hz }' \
    "/proc/$$/stat"
}

# own_cpu: the CPU seconds of this shell and its finished children.
own_cpu() {
  awk -v hz="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); printf "%.0f", ($12 + $13 + $14 + $15) / hz }' \
    "/proc/$$/stat"
}

# What stage() counts: children_cpu, unless the script sets its own (./check leaves out
# the clang lane, which counts its own).
stage_cpu_counter=children_cpu
stage_started=$SECONDS
stage_cpu=$($stage_cpu_counter)
# stage NAME: the end of the stage before, the start of this one ("end" ends the last).
# Wall time depends on what else the machine runs; CPU time is what the stage cost.
stage() {
  local now=$SECONDS cpu
  cpu=$($stage_cpu_counter)
  [ -z "${stage_name:-}" ] ||
    echo "check: $stage_name took $((now - stage_started)) s ($((cpu - stage_cpu)) s CPU)"
  stage_name="$1"
  stage_started=$now
  stage_cpu=$cpu
  [ "$1" = "end" ] || echo "check: $1"
}

# run_ctest PRESET JOBS [ENV...]: every test must run and pass; ctest's skips (a missing
# tool, a test's own exit status 77, GoogleTest's GTEST_SKIP) fail the check too.
run_ctest() {
  local preset="$1" jobs="$2" log status=0
  shift 2
  log="build/$preset/check-ctest.log"
  env "$@" ctest --preset "$preset" -j"$jobs" 2>&1 | tee "$log" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "check: $preset tests failed (ctest exit status $status)" >&2
    return "$status"
  fi
  if grep -q "(Skipped)$" "$log"; then
    echo "check: $preset tests skipped, which a full check does not allow (see above):" >&2
    grep "(Skipped)$" "$log" >&2
    return 1
  fi
}

# ninja_build_dir PRESET: the presets build with Ninja; a folder that make built once is
# started afresh, as CMake refuses to switch a build folder's generator.
ninja_build_dir() {
  local cache="build/$1/CMakeCache.txt"
  if [ -f "$cache" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$cache"; then
    echo "check: build/$1 was made with another generator; starting it afresh with Ninja"
    rm -rf "build/$1"
  fi
}
