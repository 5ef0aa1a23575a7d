// Reference: divide and conquer over the rim with transform products, O(n log^2 n) for
// n <= 1048575 (every product then fits the 2^20-entry tables).
#define NO_TEMPLATE_MAIN
#include "clock_seeded.h"
#include "modular.h"
#include "ntt.h"
#include "wheel_census.h"

int main() {
    set_streams();
    prepare_tables();
    solve();
    return 0;
}
