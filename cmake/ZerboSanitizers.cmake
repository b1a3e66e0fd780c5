# The sanitizer build: AddressSanitizer, UndefinedBehaviorSanitizer that stops at its first finding,
# and the bounds checks of the C++ standard library. The tests' build and the fuzzers' share it.

set(ZERBO_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

# Instruments every target defined after the call in this directory and below.
macro(zerbo_enable_sanitizers)
  add_compile_options(${ZERBO_SANITIZER_FLAGS} -D_GLIBCXX_ASSERTIONS)
  add_link_options(${ZERBO_SANITIZER_FLAGS})
endmacro()

# The run-time options of a sanitized test. A finding ends the program with a failing exit code.
# Leaks are searched for in programs that own all they allocate (engine tests, fuzzers). The window
# tests leave it: Qt, fontconfig and the platform plugin keep caches for the whole process that they
# never free, so every window test would report them, and the program's own windows live until exit
# by design.
function(zerbo_sanitizer_environment test kind)
  if(NOT ZERBO_SANITIZE)
    return()
  endif()
  set(leaks 1)
  if(kind STREQUAL "gui")
    set(leaks 0)
  endif()
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=${leaks}:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()
