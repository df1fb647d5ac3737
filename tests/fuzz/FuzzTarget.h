// A fuzz target feeds arbitrary bytes to one reader of downloaded data, which must neither crash, leak nor hang.
// The `fuzz` preset links each target with clang's fuzzer; every other build links it with `Replay.cpp`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#define FUZZ_TARGET(bytes)                                                                                         \
    static void fuzzOne(std::string_view bytes);                                                                   \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {                            \
        fuzzInput = {reinterpret_cast<const char*>(data), size};                                                   \
        fuzzOne(fuzzInput);                                                                                        \
        return 0;                                                                                                  \
    }                                                                                                              \
    static void fuzzOne(std::string_view bytes)

/// Stops the program, so that the fuzzer keeps the input, when a reader breaks a promise without crashing.
#define FUZZ_EXPECT(condition)                                                                                     \
    do {                                                                                                           \
        if (!(condition))                                                                                          \
            fuzzFailed(#condition, __FILE__, __LINE__);                                                            \
    } while (false)

/// The input that is being tried.
extern std::string_view fuzzInput;

/// Keeps the input in "fuzz-failure" and ends the program.
[[noreturn]] void fuzzFailed(const char* condition, const char* file, int line);

/// The lines that the engine has logged; a target may empty it.
extern std::vector<std::string> loggedLines;
