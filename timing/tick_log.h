// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measurement hook: with VANTILO_TICK_LOG=PATH set, every tick appends one line
// "NOW_MS SECOND" to PATH: the wall-clock time it ran (ms since the epoch) and the second it
// stands for. bench/measure-desktop reads it to see how late ticks land after their second
// boundary. Without the variable nothing is written.
#include <cstdint>
#include <functional>

// NowMs is only called when the log is on.
void LogTick(std::int64_t second, const std::function<std::int64_t()>& nowMs);
