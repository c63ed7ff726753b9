#pragma once
#include <cstddef>
#include <cstdint>

namespace game {

// Stored numbers (a level, a chapter) pick rows of tables; a record edited by hand or written by
// another version may hold any 32-bit value. The row of 1-based `number` among `rows` rows, kept
// inside the table (0 for an empty one), computed in 64 bits so no stored value can overflow.
constexpr size_t RowOfNumber(int number, size_t rows) {
    int64_t row = int64_t(number) - 1;
    if (rows == 0 || row < 0) return 0;
    return uint64_t(row) >= rows ? rows - 1 : size_t(row);
}

}  // namespace game
