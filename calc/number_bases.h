// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Integers written in and read from number bases 2 to 16, and month lengths.
#include <array>
#include <cstdint>
#include <string>

inline constexpr std::array<std::int32_t, 13> DaysPerMonth = {0,  31, 28, 31, 30, 31, 30,
                                                              31, 31, 30, 31, 30, 31};
inline constexpr int DATASIZE = 32;

// The digits of AnyInteger in NumberBase (2..16), most significant first, after a "-"
// when it is negative; "" for a bad base.
std::string NumBase(std::int32_t AnyInteger, std::int32_t NumberBase);
// The value of the digits S in NumberBase; -1 marks a bad base, a foreign character or
// a place value beyond 64 bits. The sum wraps modulo 2^32.
std::int32_t BaseNum(const std::string& S, std::int32_t NumberBase);
// Days of the month that the stamp DD falls in (28..31), its day cut toward zero like
// a stamp's date; 0 at or before 0001-01-01 and for a stamp that is not a number.
std::uint8_t LastDay(double DD);
