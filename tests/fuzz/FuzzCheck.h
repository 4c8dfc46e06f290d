#pragma once

#include <cstdio>
#include <cstdlib>

// Stops the fuzzer with a message when a property of a parser's result does
// not hold; libFuzzer then keeps the input that broke it.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);    \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
