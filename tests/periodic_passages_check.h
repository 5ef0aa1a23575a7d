// The rule that the three routers' answers keep on every test, shared by the tests.
#pragma once

#include <string>

// "" or the part of the rule that the outputs break: alt answers exactly as ref does; wa,
// whose departures are never later, reaches the target exactly when ref does and never later.
inline std::string routers_verdict(const std::string& ref, const std::string& alt, const std::string& wa) {
    if (alt != ref) return "alt differs from ref";
    auto value = [](const std::string& out, long long& v) {
        size_t used = 0;
        try {
            v = std::stoll(out, &used);
        } catch (...) {
            return false;
        }
        return used + 1 == out.size() && out.back() == '\n';
    };
    long long r, w;
    if (!value(ref, r)) return "ref wrote no answer line";
    if (!value(wa, w)) return "wa wrote no answer line";
    if ((r == -1) != (w == -1)) return "reachability differs between wa and ref";
    if (w > r) return "wa later than ref";
    return "";
}
