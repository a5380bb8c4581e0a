// SPDX-License-Identifier: GPL-3.0-or-later
// Argument handling, evaluation and output of the command line.
#include "cli/calc_cli.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>
#include <streambuf>

#include "calc/sample_variables.h"
#include "calc/ucalcul.h"
#include "util/codepage.h"

namespace vantilo {
namespace {

// Runs the calculator from a command line: the arguments are parsed first, then one TCalcul is
// loaded with variables and answers either the FORMULA argument or the lines of the input stream.
// Text turns from UTF-8 into Windows-1252 on its way to the engine and back on its way out. The
// line reader is handed the output stream too, because it flushes pending answers before it waits
// for input. An Answer record carries the choice of JSON or plain text, error stream, flushing and
// language, and the exit status tells whether a formula failed.
constexpr const char* kUsage =
    "usage: vantilo-calc [--json] [--no-samples] [--var NAME=VALUE]... [--] [FORMULA]\n"
    "       vantilo-calc --help | --version\n"
    "Evaluates FORMULA, or every line of standard input when FORMULA is missing.\n"
    "  --json         print {\"formula\",\"result\",\"type\",\"error\"} as one JSON line\n"
    "  --no-samples   do not load the sample variables x=100, y=200, s=\"hello\"\n"
    "  --var N=V      define the variable N with the value V (repeatable)\n"
    "  --help         print this text\n"
    "  --version      print the program's version\n";

struct Options {
    bool json = false;
    bool samples = true;
    bool help = false;
    bool version = false;
    std::vector<std::string> vars;
    // Unset means that formulas come from the input stream. An empty argument sets it to an empty
    // text and so still counts as a formula.
    std::optional<std::string> formula;
};

// Parses the arguments; returns an error text for a usage error.
std::optional<std::string> ParseArgs(const std::vector<std::string>& args, Options& o) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (!optionsEnded && a == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && a == "--json") {
            o.json = true;
        } else if (!optionsEnded && a == "--no-samples") {
            o.samples = false;
        } else if (!optionsEnded && (a == "--help" || a == "-h")) {
            o.help = true;
        } else if (!optionsEnded && a == "--version") {
            o.version = true;
        } else if (!optionsEnded && (a == "--var" || a.rfind("--var=", 0) == 0)) {
            std::string value;
            if (a == "--var") {
                if (i + 1 >= args.size()) return "--var needs NAME=VALUE";
                // Takes the next argument whatever it looks like, even "--json"; only the check
                // for '=' below can refuse it.
                value = args[++i];
            } else {
                // Skips the six characters of "--var=", so "--var=a=1" leaves "a=1".
                value = a.substr(6);
            }
            if (value.find('=') == std::string::npos) return "--var needs NAME=VALUE: " + value;
            o.vars.push_back(value);
        } else if (!optionsEnded && a.size() > 1 && a[0] == '-') {
            // A formula such as "-5" ends here unless "--" comes before it. A lone "-" is too
            // short for this branch and is taken as a formula.
            return "unknown option " + a;
        } else {
            // An unquoted 1 + 2 arrives as three arguments and is refused at the second.
            if (o.formula) return "only one FORMULA may be given";
            o.formula = a;
        }
    }
    return std::nullopt;
}

// Appends the text in quotes and escaped for JSON. Bytes from 0x80 up pass unchanged, so the
// caller must supply UTF-8 already.
void AppendJsonString(std::string& out, const std::string& utf8) {
    out.push_back('"');
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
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
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out.push_back(ch);
                }
        }
    }
    out.push_back('"');
}

// How one formula is answered.
struct Answer {
    bool json = false;
    bool streamMode = false;  // formulas from the standard input: errors on standard output
    // When off, answers wait in the stream until LineReader is about to block.
    bool flush = true;
    MessageLanguage language = MessageLanguage::English;
};

// Evaluates one formula (UTF-8) and writes its output; true on success.
// ASCII is the same in UTF-8 and in the engine's code page: it needs no conversion.
bool IsAscii(std::string_view text) {
    // Eight bytes at a time: no byte may have its top bit set.
    std::uint64_t any = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, sizeof word);
        any |= word;
    }
    if (i < text.size() && text.size() >= 8) {
        // The last eight bytes, overlapping those already seen, instead of a byte loop.
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + text.size() - 8, sizeof word);
        any |= word;
    } else {
        for (; i < text.size(); ++i) any |= static_cast<unsigned char>(text[i]);
    }
    return (any & 0x8080808080808080ULL) == 0;
}

// Writes text as ostream::write does, without its guard object for every answer where the
// stream has no tied stream to flush first.
void WriteText(std::ostream& out, const std::string& text) {
    const auto size = static_cast<std::streamsize>(text.size());
    if (out.tie() != nullptr || !out.good()) {
        out.write(text.data(), size);
    } else if (out.rdbuf()->sputn(text.data(), size) != size) {
        out.setstate(std::ios::badbit);
    }
}

bool EvaluateOne(TCalcul& calc, const std::string& formulaUtf8, const Answer& answer,
                 std::ostream& out, std::ostream& err) {
    if (IsAscii(formulaUtf8))
        calc.SetFormula(formulaUtf8);
    else
        calc.SetFormula(Utf8ToCp1252(formulaUtf8));
    std::string result = calc.Calc(0);
    const bool ok = !calc.CalcError();
    if (answer.json) {
        // The engine's own text, for scripts that match it, and the id to translate by.
        const std::string errorText = Cp1252ToUtf8(calc.CalcErrorText());
        out << JsonResultLine(Cp1252ToUtf8(calc.Formula()), Cp1252ToUtf8(result), calc.ResultType(),
                              ok ? nullptr : &errorText,
                              ok ? std::string_view() : CalcErrorIdName(calc.CalcErrorId()))
            << '\n';
    } else if (ok && IsAscii(result)) {
        // The answer and its line end in one write.
        result.push_back('\n');
        WriteText(out, result);
    } else if (ok) {
        const std::string text = Cp1252ToUtf8(result);
        out.write(text.data(), static_cast<std::streamsize>(text.size())).put('\n');
    } else {
        const std::string message = TranslatedCalcError(calc.CalcErrorId(), answer.language,
                                                        Cp1252ToUtf8(calc.CalcErrorDetail()));
        if (answer.streamMode) {
            out << "error: " << message << '\n';
        } else {
            err << message << '\n';
        }
    }
    if (answer.flush) out.flush();
    return ok;
}

// Lines of the standard input, taken from the stream's buffer in blocks. Before every read
// that could wait for more input, the answers written so far are flushed, so a peer that sends
// one line and waits for its answer gets it at once, while lines that are already there cost
// no write per answer. A line longer than the limit is dropped block by block as it arrives:
// it is never held whole, and the lines after it are read as usual.
class LineReader {
public:
    // An overlong line yields TooLong once, however many blocks it spans.
    enum class Read { Line, TooLong, End };

    // Works on the stream's buffer directly, so the stream must outlive the reader, and its eof
    // and fail flags are not updated.
    LineReader(std::istream& in, std::size_t maxLength) : input_(*in.rdbuf()), max_(maxLength) {}

    // The next line without its '\n'.
    Read next(std::string& line, std::ostream& out) {
        using Traits = std::char_traits<char>;
        // Can be local, because a call that starts dropping returns only at that line's '\n' or at
        // the end of input.
        bool dropping = false;
        while (true) {
            // Only the bytes not yet searched: a long line arrives in many blocks.
            const std::size_t end = pending_.find('\n', std::max(start_, searched_));
            if (end != std::string::npos) {
                // A line of exactly max_ bytes passes. The length is tested here as well as below
                // because an overlong line can arrive in the same block as its '\n'.
                const bool tooLong = dropping || end - start_ > max_;
                if (!tooLong) line.assign(pending_, start_, end - start_);
                // Later lines stay in the buffer. Consumed bytes are erased only when more input
                // is needed, so short lines in one block cost no shifting.
                start_ = end + 1;
                searched_ = start_;
                return tooLong ? Read::TooLong : Read::Line;
            }
            // No '\n' was found, so the buffer holds one partial line. Discarding it once it
            // exceeds max_ keeps pending_ within max_ plus one block.
            if (dropping || pending_.size() - start_ > max_) {
                dropping = true;
                pending_.clear();
            } else {
                pending_.erase(0, start_);
            }
            start_ = 0;
            searched_ = pending_.size();
            std::streamsize waiting = input_.in_avail();
            if (waiting <= 0) {
                out.flush();
                // sgetc waits for a byte or the end without consuming it, so the byte is still
                // there for sgetn.
                if (Traits::eq_int_type(input_.sgetc(), Traits::eof())) {
                    if (dropping) return Read::TooLong;
                    if (pending_.empty()) return Read::End;
                    // A last line without '\n' still counts; the next call finds pending_ empty
                    // and returns End.
                    line.swap(pending_);
                    pending_.clear();
                    searched_ = 0;
                    return Read::Line;
                }
                // The buffer may not know how much it holds even after sgetc saw a byte; asking
                // for at least one keeps the loop moving.
                waiting = std::max<std::streamsize>(input_.in_avail(), 1);
            }
            const std::size_t old = pending_.size();
            pending_.resize(old +
                            static_cast<std::size_t>(std::min<std::streamsize>(waiting, kBlock)));
            const std::streamsize got = input_.sgetn(
                pending_.data() + old, static_cast<std::streamsize>(pending_.size() - old));
            // sgetn may deliver less than asked; cutting back keeps the zero bytes added by resize
            // out of the line.
            pending_.resize(old + static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
        }
    }

private:
    static constexpr std::streamsize kBlock = 64 * 1024;
    std::streambuf& input_;
    std::size_t max_;
    std::string pending_;
    std::size_t start_ = 0;
    std::size_t searched_ = 0;  // pending_ holds no '\n' from start_ up to here
};

std::string TooLongText(MessageLanguage language) {
    const std::string bytes = std::to_string(kMaxFormulaBytes);
    // 1048576 >> 20 gives 1; the figure is exact only while the limit is a whole number of MiB.
    const std::string mebibytes = std::to_string(kMaxFormulaBytes >> 20);
    if (language == MessageLanguage::German) {
        return "Formel zu lang: mehr als " + bytes + " Bytes (" + mebibytes +
               " MiB) in einer Formel";
    }
    return "formula too long: more than " + bytes + " bytes (" + mebibytes + " MiB) in one formula";
}

// The answer to a formula refused for its length, in the form of an engine error.
void ReportTooLong(const Answer& answer, std::ostream& out, std::ostream& err) {
    if (answer.json) {
        const std::string text = TooLongText(MessageLanguage::English);
        // The formula stays empty, since the reader has already dropped an overlong line.
        out << JsonResultLine("", "", 1, &text, "FormulaTooLong") << '\n';
    } else if (answer.streamMode) {
        out << "error: " << TooLongText(answer.language) << '\n';
    } else {
        err << TooLongText(answer.language) << '\n';
    }
    if (answer.flush) out.flush();
}

}  // namespace

// A null error writes null for both error and errorId, whatever errorId holds. The result is
// quoted even when numeric: 1+2 gives "result":"3".
std::string JsonResultLine(const std::string& formula, const std::string& result, int type,
                           const std::string* error, std::string_view errorId) {
    std::string line = "{\"formula\":";
    AppendJsonString(line, formula);
    line += ",\"result\":";
    AppendJsonString(line, result);
    line += ",\"type\":" + std::to_string(type) + ",\"error\":";
    if (error) {
        AppendJsonString(line, *error);
    } else {
        line += "null";
    }
    line += ",\"errorId\":";
    if (error) {
        AppendJsonString(line, std::string(errorId));
    } else {
        line += "null";
    }
    line += "}";
    return line;
}

int RunCalcCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err, bool interactive, bool flushEachAnswer,
               MessageLanguage language) {
    Options o;
    // Parsing covers all arguments before help or version is looked at, so "--help --bogus" is a
    // usage error.
    if (auto problem = ParseArgs(args, o)) {
        err << "vantilo-calc: " << *problem << '\n' << kUsage;
        return kExitUsage;
    }
    if (o.help) {
        out << kUsage;
        return kExitOk;
    }
    if (o.version) {
        out << "vantilo-calc " << kVersion << '\n';
        return kExitOk;
    }

    TCalcul calc;
    if (o.samples) calc.SetVariables(SampleVariables);
    // Converted in the same way as the formulas, so that a name with an accented letter has the
    // same bytes in both.
    for (const std::string& v : o.vars) calc.VarObj().AddLineText(Utf8ToCp1252(v));

    if (o.formula) {
        const Answer answer{o.json, false, true, language};
        if (o.formula->size() > kMaxFormulaBytes) {
            ReportTooLong(answer, out, err);
            return kExitCalcError;
        }
        return EvaluateOne(calc, *o.formula, answer, out, err) ? kExitOk : kExitCalcError;
    }

    // One calculator for every line, so variables persist from line to line.
    const Answer answer{o.json, true, flushEachAnswer, language};
    bool allOk = true;
    LineReader reader(in, kMaxFormulaBytes);
    std::string line;
    while (true) {
        if (interactive) out << "> " << std::flush;
        const LineReader::Read read = reader.next(line, out);
        if (read == LineReader::Read::End) break;
        if (read == LineReader::Read::TooLong) {
            ReportTooLong(answer, out, err);
            allOk = false;
            continue;
        }
        // Must come before the blank test, or an empty line ending in "\r\n" would be evaluated.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines get no answer, so answers can be fewer than input lines.
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        // EvaluateOne stands on the left of && so that it still runs after an earlier failure;
        // swapped, the first error would silence the lines after it.
        allOk = EvaluateOne(calc, line, answer, out, err) && allOk;
    }
    // Leaves the line of the last prompt. The reader's own flush came before this, hence the one
    // below.
    if (interactive) out << '\n';
    out.flush();
    return allOk ? kExitOk : kExitCalcError;
}

MessageLanguage MessageLanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides alone: with LC_ALL=C and LANG=de_DE, LANG is not
        // consulted.
        if (value != nullptr && *value != '\0') return MessageLanguageOfLocale(value);
    }
    return MessageLanguage::English;
}

}  // namespace vantilo
