// The crossing starts at once only when it ends within the open span it starts in.
#include "periodic_passages.h"

int main() {
    route([](uint64_t r, const edge& e) { return r + e.t3 <= e.t1; });
    return 0;
}
