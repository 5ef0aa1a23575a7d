// The reference count with a schoolbook product: O(n^2), no tables, no size bound.
#include "clock_seeded.h"
#include "modular.h"
#include "wheel_census.h"

polynomial mult(const polynomial& a, const polynomial& b) {
    // One spare entry, trimmed with the other trailing zeros below.
    polynomial res(a.size() + b.size());
    for (size_t i = 0; i < a.size(); i++)
        for (size_t j = 0; j < b.size(); j++) add(res[i + j], mult(b[j], a[i]));
    while (!res.empty() && res.back() == 0) res.pop_back();
    return res;
}
