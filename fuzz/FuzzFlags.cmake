# Flags of the fuzz build (CALVIX_FUZZ): every library is compiled with the
# fuzzer's coverage instrumentation and AddressSanitizer and
# UndefinedBehaviorSanitizer; the targets themselves add -fsanitize=fuzzer,
# which brings libFuzzer's main (fuzz/CMakeLists.txt).

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "CALVIX_FUZZ needs clang (configure with CC=clang-14 CXX=clang++-14)")
endif()
if(CALVIX_SANITIZE)
    message(FATAL_ERROR "CALVIX_FUZZ sets its own sanitizers: leave CALVIX_SANITIZE off")
endif()

# Debug keeps Q_ASSERT and the library asserts; -O1 keeps the fuzzer fast.
add_compile_options(-O1 -g -fsanitize=fuzzer-no-link,address,undefined
                    -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
