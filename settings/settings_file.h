// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file: INI text as Qt's QSettings writes it, read line by line so that a damaged
// line costs only itself, and written so that the old file stays whole until the new one is.
//
// Plain C++ on purpose: nothing here knows a widget or a setting, only sections, keys and
// text values.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FileCalls;

namespace settings_file {

// One "key=value" line of the file.
struct KeyLine {
    int number = 0;  // the line's number, from 1
    // The section it stands in; none below a section header that could not be read.
    std::optional<std::string> section;
    std::string key;
    // The value with quotes and escapes resolved; none when it could not be read.
    std::optional<std::string> value;
    std::string written;  // the value as the file holds it
};

// A line that is neither a section, a key line, a comment nor empty, or a section header that
// cannot be read.
struct BadLine {
    int number = 0;
    std::string text;
    bool header = false;
};

struct Parsed {
    std::vector<KeyLine> keys;  // in the file's order
    std::vector<BadLine> bad;
};

// Reads INI text. Nothing is ever refused as a whole: every line stands for itself.
Parsed Parse(std::string_view text);

// A value as it goes into the file: quoted and escaped as QSettings does, so that either reads
// it back as it was.
std::string FormatValue(std::string_view value);

// The text of one section and its keys, in the order given.
struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;
};
std::string Format(const std::vector<Section>& sections);

// Text from a file in a form fit for a message: printable ASCII as it is, every other byte as
// \xHH, a backslash doubled; cut to `limit` bytes with "..." after it.
std::string Printable(std::string_view text, std::size_t limit = 60);

// What reading the file gave.
struct Reading {
    enum class Outcome {
        Read,     // content holds the file (its beginning when it is larger than the limit)
        Missing,  // there is no file (or no folder for it)
        Failed,   // there is something that cannot be read: error says why
    };
    Outcome outcome = Outcome::Missing;
    std::string content;
    bool cut = false;  // the file is larger than the limit
    std::string error;
};
Reading ReadFile(const std::string& path, std::size_t limit, FileCalls& calls);

// Replaces the file at path by content: a temporary file in the same folder, every write
// checked, flushed to the disk, then renamed over the old one. A symbolic link stays and the
// file it points to is replaced, as editors do. On any failure the old file is left as it was,
// the temporary file is removed, and the result says what failed; on success it is empty.
std::string ReplaceFile(const std::string& path, std::string_view content, FileCalls& calls);

// Removes the temporary files that writes of ReplaceFile left beside path when their program
// ended in the middle (killed, or the machine went down): only files named as it names them,
// regular files of this user, whose program no longer runs. Returns how many it removed.
int RemoveLeftovers(const std::string& path, FileCalls& calls);

}  // namespace settings_file
