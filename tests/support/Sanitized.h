#pragma once

// CURVED_SANITIZED is defined in the address-sanitizer build (clang or g++), where a test that
// only repeats a long drive over more data may run a smaller table.
#if defined(__SANITIZE_ADDRESS__)
#define CURVED_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CURVED_SANITIZED 1
#endif
#endif
