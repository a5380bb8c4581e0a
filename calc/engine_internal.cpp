// Text helpers and op-code facts shared by the stages of the engine.
#include "engine_internal.h"

namespace vantilo::calc_detail {

std::string Trim(std::string_view s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && IsTrimChar(s[b])) ++b;
    while (e > b && IsTrimChar(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

std::string TrimLeft(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size() && IsTrimChar(s[b])) ++b;
    return std::string(s.substr(b));
}

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(s);
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = s.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(s.substr(pos, hit - pos));
        out.append(to);
        pos = hit + from.size();
    }
    out.append(s.substr(pos));
    return out;
}

std::uint8_t ResultTypeOf(std::int32_t c) {
    if (c == 3 || c == 4 || c == 5 || c == 6 || (c >= 10 && c <= 35) || c == 44 ||
        (c >= 47 && c <= 55) || c == 62 || (c >= 65 && c <= 68) || c == 72 || c == 197 ||
        c == 198 || c == 200 || c == 201 || c == 203 || (c >= 208 && c <= 211) ||
        (c >= 220 && c <= 225))
        return 1;
    switch (c) {
        case 38:
        case 39:
        case 41:
        case 43:
        case 45:
        case 46:
        case 56:
        case 57:
        case 58:
        case 60:
        case 61:
        case 64:
        case 69:
        case 70:
        case 71:
        case 196:
        case 202:
        case 226:
            return 2;
        default:
            return 0;
    }
}

int MinParams(std::int32_t c) {
    switch (c) {
        case 60:
        case 61:
        case 62:
        case 63:
        case 71:
        case 72:
        case 226:
            return 2;
        case 64:
        case 69:
        case 70:
            return 3;
        case 65:
        case 66:
        case 67:
        case 68:
            return 1;
        default:
            return -1;
    }
}

}  // namespace vantilo::calc_detail
