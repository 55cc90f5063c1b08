#pragma once
// A memory block the caller owns: its address and its length in bytes.
//
//     crc.Calculate(bin{buffer, size});
#include <cstddef>

struct bin {
    const void* data = nullptr;
    size_t length = 0;
};
