// Whether the test program was built with the address sanitizer (the clang build of
// scripts/sanitizer-test.sh), where the program runs many times slower. A test of long play (decades
// of a campaign) plays there only as long as its outcomes take to show, for the sanitizers to watch
// every rule at work; the main build plays the whole length.
#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TEST_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TEST_ADDRESS_SANITIZER 1
#endif

#ifdef TEST_ADDRESS_SANITIZER
constexpr bool TEST_UNDER_SANITIZER = true;
#else
constexpr bool TEST_UNDER_SANITIZER = false;
#endif
