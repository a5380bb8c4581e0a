#pragma once
// The bytes the program holds on the heap right now, to see whether a long run grows. Under
// AddressSanitizer its own allocator keeps the count; otherwise glibc's.
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define VANTILO_HEAP_FROM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTILO_HEAP_FROM_ASAN 1
#endif
#endif

#ifdef VANTILO_HEAP_FROM_ASAN
#include <sanitizer/allocator_interface.h>
inline std::size_t LiveHeapBytes() {
    return __sanitizer_get_current_allocated_bytes();
}
#else
#include <malloc.h>
inline std::size_t LiveHeapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}
#endif
