# The sanitizer build: AddressSanitizer, UndefinedBehaviorSanitizer that stops at its first finding,
# and the bounds checks of the C++ standard library. The tests' build and the fuzzers' share it.

set(ZERBO_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

# Instruments every target defined after the call in this directory and below.
macro(zerbo_enable_sanitizers)
  add_compile_options(${ZERBO_SANITIZER_FLAGS} -D_GLIBCXX_ASSERTIONS)
  add_link_options(${ZERBO_SANITIZER_FLAGS})
endmacro()

# The run-time options of a sanitized program: a finding ends it with a failing exit code. Leak
# detection stays on for the window tests too: each test deletes the windows it made, and what Qt,
# fontconfig and the platform plugin keep for the whole process stays reachable, which
# LeakSanitizer does not count. Should a library's own leak show up one day, it belongs in a
# suppressions file, cmake/lsan.supp, not in switching the search off.
# intercept_tls_get_addr=0: this compiler's runtime takes a thread-local block of a loaded library
# that happens to start 16 bytes into a page for the header of a glibc older than 2.25 and reads
# two words before it as an address and a length, so the leak check at exit now and then dies with
# "Tracer caught signal 11" after every test passed. Without the interception the check scans no
# dynamically allocated thread-local blocks, and none of ours or Qt's holds the only pointer to a
# block at exit.
set(ZERBO_ASAN_OPTIONS
    "detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
)
set(ZERBO_UBSAN_OPTIONS "print_stacktrace=1:halt_on_error=1")
set(ZERBO_LSAN_OPTIONS "suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0")

function(zerbo_sanitizer_environment test)
  if(ZERBO_SANITIZE)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "ASAN_OPTIONS=${ZERBO_ASAN_OPTIONS}"
                                                          "UBSAN_OPTIONS=${ZERBO_UBSAN_OPTIONS}"
                                                          "LSAN_OPTIONS=${ZERBO_LSAN_OPTIONS}")
  endif()
endfunction()
