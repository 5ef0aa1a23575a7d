// As the reference, with the shift named by its representative in -25..0.
#include "clock_seeded.h"
#include "cyclic_caesar.h"

void solve() {
    solve_reference([](int d) { return (d - 26) % 26; });
}
