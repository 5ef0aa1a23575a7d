// Wrong on purpose: leaves whenever the passage is open, even if the crossing outlasts the span.
#include "periodic_passages.h"

int main() {
    route([](uint64_t r, const edge& e) { return r <= e.t1; });
    return 0;
}
