// SPDX-License-Identifier: GPL-3.0-or-later
// Calc on any formula, any variable lines and any quote character. Input layout: the
// first byte is the quote character; the variable lines follow up to the first NUL
// byte, the formula after it (without a NUL the rest is the formula).
// Besides crashes, leaks and undefined behaviour this checks what every host relies
// on: a failed run returns "" with a message, a good one has result type 1 or 2, and
// the calculator is left ready for the next formula, and a run that takes the tree kept
// from an earlier run of the same text answers as a parse does.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calc_errors.h"
#include "calc/ucalcul.h"

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

// Names starting with "host" are answered by the host: "hostn..." with a number,
// "hostt..." with a text in quotes, "hostr..." with a real; the rest stay unknown.
void HostVariable(TCalcul& /*sender*/, const std::string& name, TVariableValue& value,
                  bool& handled, std::int32_t /*index*/) {
    if (name.size() < 5 || name.compare(0, 4, "host") != 0) return;
    handled = true;
    switch (name[4]) {
        case 'n':
            value = std::int64_t{-42};
            break;
        case 't':
            value = std::string("\"text\"");
            break;
        case 'r':
            value = 2.5;
            break;
        default:
            handled = false;
            break;
    }
}

struct Outcome {
    std::string result;
    std::string error;
    int type = 0;
    bool operator==(const Outcome&) const = default;
};

Outcome RunOnce(TCalcul& c, const std::string& formula) {
    c.SetFormula(formula);
    const std::string result = c.Calc(0);
    if (c.CalcError()) {
        Check(result.empty());
        Check(!c.CalcErrorText().empty());
        // Hosts that translate read the id and detail: they must rebuild the same text.
        Check(vantilo::ErrorMessage(c.CalcErrorId(), c.CalcErrorDetail()) == c.CalcErrorText());
    } else {
        Check(c.ResultType() == 1 || c.ResultType() == 2);
    }
    Check(c.CVek() == 0);  // the node generation is closed after every run
    Check(c.ParseTree() == nullptr);
    return {result, c.CalcError() ? c.CalcErrorText() : std::string(), c.ResultType()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t nul = rest.find('\0');
    const std::string vars(nul == std::string_view::npos ? std::string_view()
                                                         : rest.substr(0, nul));
    const std::string formula(nul == std::string_view::npos ? rest : rest.substr(nul + 1));

    // Three new calculators run the formula: the second keeps its tree, the third takes it
    // instead of parsing, and all three answer alike. The third goes on below.
    Outcome first;
    for (int run = 0; run < 2; ++run) {
        TCalcul c;
        c.SetClock([] { return 46000.5; });
        c.SetQuoteChar(static_cast<char>(data[0]));
        c.SetOnGetVariable(HostVariable);
        c.SetVariables(vars);
        const Outcome o = RunOnce(c, formula);
        if (run == 0) first = o;
        Check(o == first);
    }
    TCalcul c;
    c.SetClock([] { return 46000.5; });  // a fixed moment, so every run repeats exactly
    c.SetQuoteChar(static_cast<char>(data[0]));
    c.SetOnGetVariable(HostVariable);
    c.SetVariables(vars);
    Check(RunOnce(c, formula) == first);
    // The store as the run left it reads back, and the calculator takes another formula.
    c.SetVariables(c.Variables());
    RunOnce(c, "x");
    return 0;
}
