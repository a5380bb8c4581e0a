// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bytes the program holds on the heap right now, from glibc's allocator, to see whether a
// long run grows.
#include <malloc.h>

#include <cstddef>

inline std::size_t LiveHeapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}
