// SPDX-License-Identifier: GPL-3.0-or-later
// Calc on any formula, any variable lines and any quote character. Input layout: the
// first byte is the quote character; the variable lines follow up to the first NUL
// byte, the formula after it (without a NUL the rest is the formula).
// Besides crashes, leaks and undefined behaviour this checks what every host relies
// on: a failed run returns "" with a message, a good one has result type 1 or 2, and
// the calculator is left ready for the next formula.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc_errors.h"
#include "ucalcul.h"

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

void RunOnce(TCalcul& c, const std::string& formula) {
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
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t nul = rest.find('\0');
    const std::string vars(nul == std::string_view::npos ? std::string_view()
                                                         : rest.substr(0, nul));
    const std::string formula(nul == std::string_view::npos ? rest : rest.substr(nul + 1));

    TCalcul c;
    c.SetClock([] { return 46000.5; });  // a fixed moment, so every run repeats exactly
    c.SetQuoteChar(static_cast<char>(data[0]));
    c.SetOnGetVariable(HostVariable);
    c.SetVariables(vars);
    RunOnce(c, formula);
    // The store as the run left it reads back, and the calculator takes another formula.
    c.SetVariables(c.Variables());
    RunOnce(c, "x");
    return 0;
}
