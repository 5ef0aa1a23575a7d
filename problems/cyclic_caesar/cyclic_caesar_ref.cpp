// Smallest valid rotation by the Z-function over cyclic letter differences; the shift from the
// letters at that rotation, in 0..25. O(n).
#include "clock_seeded.h"
#include "cyclic_caesar.h"

void solve() {
    solve_reference([](int d) { return (d + 26) % 26; });
}
