#pragma once

// LUMBO_UNDER_ASAN is defined when a test is built with AddressSanitizer, which runs it more slowly, so
// that it can do fewer rounds there.
#if defined(__SANITIZE_ADDRESS__)
#define LUMBO_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMBO_UNDER_ASAN 1
#endif
#endif
