// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "platform/file_calls.h"
#include "util/codepage.h"

namespace settings_file {

namespace {

// Reads and writes a settings file in the INI dialect of QSettings. ReadFile loads the bytes up to
// a limit, and Parse splits them into keys with their sections, decodes each value through
// Unescaped and collects the lines it cannot use. In the other direction Format builds the text,
// with FormatValue escaping each value, and ReplaceFile puts it in place by way of a temporary
// file and a rename. RemoveLeftovers later deletes temporary files whose writer no longer runs; it
// finds the writer's process id in the file name, so both must agree on that pattern.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The result points into the caller's text and is valid only as long as that is.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The value of a key line as QSettings reads it: double quotes group, a backslash escapes, a
// semicolon outside quotes begins a comment. A comma outside quotes would make a list, which
// no setting is. A leading "@" marks a typed value (none of ours) unless doubled.
std::optional<std::string> Unescaped(std::string_view written) {
    std::string out;
    bool quoted = false;
    // For the written value a  "b "  ; note the closing quote sets this to 5, the length of what
    // is decoded so far. The two blanks before the semicolon come after that and are dropped,
    // while the one inside the quotes stays.
    std::size_t keep = 0;  // blanks up to here came from quotes or escapes: they stay
    std::size_t i = 0;
    while (i < written.size()) {
        const char c = written[i];
        if (c == '"') {
            quoted = !quoted;
            ++i;
            keep = out.size();
            continue;
        }
        if (c == '\\') {
            if (i + 1 >= written.size()) return std::nullopt;
            const char e = written[i + 1];
            i += 2;
            switch (e) {
                case 'a':
                    out += '\a';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'v':
                    out += '\v';
                    break;
                case '"':
                case '\\':
                case '\'':
                case '?':
                    out += e;
                    break;
                // Takes every hex digit that follows, so \x41b is the single code point 0x41B and
                // not "A" and "b". Six digits are enough for the highest code point, 0x10FFFF, and
                // the bound keeps the number from overflowing.
                case 'x': {
                    char32_t code = 0;
                    int digits = 0;
                    while (i < written.size() && HexDigit(written[i]) >= 0) {
                        if (++digits > 6) return std::nullopt;
                        code = code * 16 + static_cast<char32_t>(HexDigit(written[i]));
                        ++i;
                    }
                    if (digits == 0 || code > 0x10FFFF) return std::nullopt;
                    vantilo::AppendUtf8(out, code);
                    break;
                }
                // An octal escape has one to three digits: \101 is 64 + 0 + 1 = 65, an "A". A
                // backslash before any other character makes the value unreadable.
                default:
                    if (e < '0' || e > '7') return std::nullopt;
                    {
                        char32_t code = static_cast<char32_t>(e - '0');
                        for (int n = 1;
                             n < 3 && i < written.size() && written[i] >= '0' && written[i] <= '7';
                             ++n, ++i) {
                            code = code * 8 + static_cast<char32_t>(written[i] - '0');
                        }
                        vantilo::AppendUtf8(out, code);
                    }
                    break;
            }
            keep = out.size();
            continue;
        }
        if (!quoted && c == ';') break;
        if (!quoted && c == ',') return std::nullopt;
        out += c;
        if (quoted) keep = out.size();
        ++i;
    }
    // A quote that is never closed makes the whole value unreadable.
    if (quoted) return std::nullopt;
    while (out.size() > keep && IsBlank(out.back())) out.pop_back();
    // Tested on the decoded text, so quotes do not hide the sign: @@home gives "@home", while
    // @home is refused.
    if (out.size() >= 2 && out[0] == '@' && out[1] == '@') {
        out.erase(0, 1);
    } else if (!out.empty() && out[0] == '@') {
        return std::nullopt;
    }
    return out;
}

// Printable ASCII without blanks and brackets. Format writes a section's name unescaped, so a name
// outside this set would not be read back.
bool ReadableSectionName(std::string_view name) {
    if (name.empty()) return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F || c == '[' || c == ']') return false;
    }
    return true;
}

const char HexDigits[] = "0123456789abcdef";

// A leading zero is left out: byte 7 becomes \x7, byte 31 becomes \x1f. Nothing marks the end of
// the escape, so the caller has to take care of a hex digit that comes next.
void AppendHexEscape(std::string& out, unsigned char byte) {
    out += "\\x";
    if (byte >= 16) out += HexDigits[byte >> 4];
    out += HexDigits[byte & 15];
}

std::string Failure(const char* call, int error) {
    return std::string(call) + ": " + std::strerror(error);
}

// "a.ini" gives ".", "/a.ini" gives "/" and "/etc/a.ini" gives "/etc".
std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The file a path finally names, through any symbolic links on the way.
std::optional<std::string> ThroughLinks(std::string path, int& error) {
    // The bound ends a circle of links, which is then reported as ELOOP.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        // A path that does not exist is returned as it is, since a first save has no file yet. A
        // dangling link thus leads to the missing file it names.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) {
            error = errno;
            return std::nullopt;
        }
        // readlink() adds no terminating zero; its result is the only measure of the length.
        target.resize(static_cast<std::size_t>(length));
        // A relative target counts from the link's own folder: /a/link to b/c becomes /a/b/c.
        path = target.starts_with('/') ? target : FolderOf(path) + "/" + target;
    }
    error = ELOOP;
    return std::nullopt;
}

// Shared by all saves of this process, so that two of them at once try different names.
std::atomic<unsigned> TemporaryCount{0};

// The name ReplaceFile gives the temporary file for a file named base.
std::string TemporaryPrefix(const std::string& base) {
    return "." + base + ".new-";
}

// The writer's process id in a temporary file's name: the rest of the name after the prefix
// must be "PID-COUNT", both in digits.
std::optional<pid_t> WriterOf(std::string_view rest) {
    const auto dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size()) return {};
    const auto digits = [](std::string_view text) {
        return text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // At most nine digits are taken, which fit a 32-bit process id and cannot make stol() throw.
    // With the prefix removed, "4711-0" gives 4711.
    if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)) || dash > 9) return {};
    return static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
}

}  // namespace

// A bad line is recorded and passed over, so the rest of the file is still read. Line numbers
// start at 1 and count blank lines and comments too. Keys before the first header get the empty
// section name, and a repeated key is kept each time it occurs, in file order.
Parsed Parse(std::string_view text) {
    Parsed parsed;
    std::optional<std::string> section = std::string();
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may have no line feed; then the whole rest is consumed, which ends the
        // loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = Trimmed(line);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            const std::string_view name =
                line.back() == ']' ? Trimmed(line.substr(1, line.size() - 2)) : std::string_view();
            if (line.size() >= 2 && ReadableSectionName(name)) {
                section = std::string(name);
            } else {
                parsed.bad.push_back({number, std::string(line), true});
                // Keys after an unreadable header get no section at all, so they are not mistaken
                // for keys of the section before it.
                section.reset();
            }
            continue;
        }
        const auto equals = line.find('=');
        const std::string_view key =
            equals == std::string_view::npos ? std::string_view() : Trimmed(line.substr(0, equals));
        // Both a line without "=" and one with nothing before it end up here.
        if (key.empty()) {
            parsed.bad.push_back({number, std::string(line), false});
            continue;
        }
        const std::string_view written = Trimmed(line.substr(equals + 1));
        // A value that cannot be decoded does not make the line bad: the key is kept with no
        // decoded value, next to the text as it was written.
        parsed.keys.push_back(
            {number, section, std::string(key), Unescaped(written), std::string(written)});
    }
    return parsed;
}

// Has to match Unescaped, so that a value reads back as it was. A first "@" is doubled for that
// reason, and a blank at either end needs quotes or it would be trimmed away.
std::string FormatValue(std::string_view value) {
    std::string out;
    bool quotes = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
    if (!value.empty() && value.front() == '@') out += '@';
    // After a \x escape a following hex digit would be read as part of it: escape that too.
    bool escapeHexDigit = false;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        // Byte 1 followed by "b" is written \x1\x62, since \x1b would be read as one character.
        // The flag stays set, because the escape just written is open at its end too.
        if (escapeHexDigit && HexDigit(c) >= 0) {
            AppendHexEscape(out, byte);
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
            case '\a':
                out += "\\a";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\v':
                out += "\\v";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case ';':
            case ',':
            case '=':
                // Outside quotes a semicolon would begin a comment and a comma would make a list,
                // so the value as a whole is quoted.
                quotes = true;
                out += c;
                break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    AppendHexEscape(out, byte);
                    escapeHexDigit = true;
                } else {
                    out += c;
                }
                break;
        }
    }
    return quotes ? '"' + out + '"' : out;
}

// Sections are separated by a blank line, with none before the first. Only the values are escaped;
// names and keys go out as they are.
std::string Format(const std::vector<Section>& sections) {
    std::string text;
    for (const Section& section : sections) {
        if (!text.empty()) text += '\n';
        text += '[' + section.name + "]\n";
        for (const auto& [key, value] : section.values) {
            text += key + '=' + FormatValue(value) + '\n';
        }
    }
    return text;
}

std::string Printable(std::string_view text, std::size_t limit) {
    std::string out;
    for (const char c : text) {
        // The limit counts the bytes put out and is tested before each character, so the last
        // escape and the dots can go past it: at 9 of 10 bytes a \xff still fits in and makes 13,
        // and then the dots follow.
        if (out.size() >= limit) {
            out += "...";
            break;
        }
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            // Always two digits here, so whatever follows cannot be taken for part of the escape.
            out += "\\x";
            out += HexDigits[byte >> 4];
            out += HexDigits[byte & 15];
        }
    }
    return out;
}

Reading ReadFile(const std::string& path, std::size_t limit, FileCalls& calls) {
    Reading reading;
    // Non-blocking, so that a pipe in the file's place cannot hold the program at its start.
    const int fd = calls.open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0);
    if (fd < 0) {
        const int error = errno;
        // No such file, or a part of its path that is not a folder: both mean there is nothing to
        // read, and the reading keeps its default outcome without an error.
        if (error == ENOENT || error == ENOTDIR) return reading;
        reading.outcome = Reading::Outcome::Failed;
        reading.error = Failure("open()", error);
        return reading;
    }
    // Failed until a regular file is found, so the branches below only have to give the reason.
    reading.outcome = Reading::Outcome::Failed;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        reading.error = Failure("fstat()", errno);
    } else if (S_ISDIR(info.st_mode)) {
        reading.error = std::strerror(EISDIR);
    } else if (!S_ISREG(info.st_mode)) {
        reading.error = "not a regular file";
    } else {
        reading.outcome = Reading::Outcome::Read;
        char buffer[65536];
        // Goes on when exactly limit bytes are in, since only another read tells a file of that
        // length from a longer one. The last block may go past the limit and is cut off below.
        while (reading.content.size() <= limit) {
            const ssize_t got = calls.read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                reading.outcome = Reading::Outcome::Failed;
                reading.error = Failure("read()", errno);
                // Half a file is not handed on as if it were the whole.
                reading.content.clear();
                break;
            }
            if (got == 0) break;
            reading.content.append(buffer, static_cast<std::size_t>(got));
        }
        if (reading.content.size() > limit) {
            reading.content.resize(limit);
            reading.cut = true;
        }
    }
    calls.close(fd);
    return reading;
}

// The rename swaps the files in one step, so a reader finds either the old content or the new one,
// each complete. On a failure up to and including the rename, the temporary file is removed and
// the old file stays as it was. Returns an empty string on success.
std::string ReplaceFile(const std::string& path, std::string_view content, FileCalls& calls) {
    int error = 0;
    // Renaming over a link would replace the link itself, so the file behind it is the one
    // replaced.
    const std::optional<std::string> resolved = ThroughLinks(path, error);
    if (!resolved) return Failure("readlink()", error);
    const std::string& target = *resolved;
    // The temporary file is made in this same folder, because a rename works only within one file
    // system.
    const std::string folder = FolderOf(target);
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) return "mkdir(): " + made.message();

    // The new file gets the old one's permissions; a first file those of the umask.
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const std::string base = target.substr(folder == "/" ? 1 : folder.size() + 1);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder + "/" + TemporaryPrefix(base) + std::to_string(::getpid()) + "-" +
                    std::to_string(TemporaryCount++);
        // O_EXCL refuses a name already in use, and the loop then tries the next count. Where an
        // old file exists, the new one starts as 0600, so no other user can open it before it has
        // the old file's permissions.
        fd = calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                        existed ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return Failure("open()", errno);

    // The error number is passed in by value, because close() and unlink() may change errno before
    // the message is made. The flag is false once close() has been called, even if it failed, so
    // the descriptor is not closed twice.
    const auto fail = [&](const char* call, int callError, bool open) {
        if (open) calls.close(fd);
        calls.unlink(temporary.c_str());
        return Failure(call, callError);
    };
    if (existed && calls.fchmod(fd, old.st_mode & 07777) != 0) return fail("fchmod()", errno, true);
    // write() may take only a part, so the rest is offered again until nothing is left.
    std::string_view left = content;
    while (!left.empty()) {
        const ssize_t wrote = calls.write(fd, left.data(), left.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) return fail("write()", errno, true);
        // Nothing written and no error: the disk is full all the same.
        if (wrote == 0) return fail("write()", ENOSPC, true);
        left.remove_prefix(static_cast<std::size_t>(wrote));
    }
    // The content must be on the disk before the rename; otherwise a power cut could leave the
    // name pointing at an empty or partial file.
    if (calls.fsync(fd) != 0) return fail("fsync()", errno, true);
    if (calls.close(fd) != 0) return fail("close()", errno, false);
    if (calls.rename(temporary.c_str(), target.c_str()) != 0) return fail("rename()", errno, false);

    // The rename itself reaches the disk with the folder; the new file is in place already.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return {};
}

// Best effort: anything that goes wrong just leaves a file where it is, and the result counts
// those that were deleted.
int RemoveLeftovers(const std::string& path, FileCalls& calls) {
    int error = 0;
    const std::optional<std::string> resolved = ThroughLinks(path, error);
    if (!resolved) return 0;
    const std::string folder = FolderOf(*resolved);
    const std::string prefix =
        TemporaryPrefix(resolved->substr(folder == "/" ? 1 : folder.size() + 1));
    DIR* entries = ::opendir(folder.c_str());
    if (!entries) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix)) continue;
        const std::optional<pid_t> writer = WriterOf(name.substr(prefix.size()));
        // Process id 0 would make kill() ask about the caller's own group. Below, only ESRCH shows
        // that the writer is gone; EPERM means it runs under another user.
        if (!writer || *writer <= 0) continue;
        // A program of this user that still runs (on another display) may be writing it now.
        if (::kill(*writer, 0) == 0 || errno != ESRCH) continue;
        const std::string file = folder + "/" + std::string(name);
        struct stat info {};
        // lstat() looks at the entry itself, so a link with a fitting name is left alone, as is a
        // file of another user.
        if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::getuid()) {
            continue;
        }
        if (calls.unlink(file.c_str()) == 0) ++removed;
    }
    ::closedir(entries);
    return removed;
}

}  // namespace settings_file
