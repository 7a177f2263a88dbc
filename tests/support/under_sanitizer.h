// NBL_UNDER_SANITIZER is defined in a build with the address sanitizer (GCC or clang), where
// the long random tests run fewer cases.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define NBL_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NBL_UNDER_SANITIZER 1
#endif
#endif
