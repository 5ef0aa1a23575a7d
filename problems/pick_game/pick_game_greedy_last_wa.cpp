// Greedy play that takes the last of equal maxima, on the values read modulo 2^64.
#include <iostream>
#include <vector>

#include "pick_game.h"

int main() {
    print_greedy_total([](unsigned long long v, unsigned long long best) { return v >= best; });
    return 0;
}
