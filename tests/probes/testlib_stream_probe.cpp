// Draws a fixed sequence from the generators' random stream, seeded from this program's
// arguments, and prints it as one line of groups separated by " | ".
// "fail <form>" instead writes "kept" (unflushed) and then makes one draw of that form over an
// empty range, to show the failure exit and that earlier output survives it.
#include <iostream>
#include <string>
#include <vector>

#include "../../generators/testlib/testlib.h"

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    if (argc == 3 && std::string(argv[1]) == "fail") {
        const std::string form = argv[2];
        std::cout << "kept";
        if (form == "int") rnd.next(0);
        if (form == "long") rnd.next(-1LL);
        if (form == "range") rnd.next(5, 4);
        if (form == "wnext") rnd.wnext(0, 3);
        if (form == "wnext-real") rnd.wnext(-2, 100);
        std::cout << " and survived\n";
        return 0;
    }
    std::vector<std::vector<long long>> groups(11);
    for (int i = 0; i < 4; i++) groups[0].push_back(rnd.next(1, 1000000000));
    for (int i = 0; i < 8; i++) groups[1].push_back(rnd.next(0, 1));
    for (int i = 0; i < 4; i++) groups[2].push_back(rnd.next((long long)7));
    for (int i = 0; i < 4; i++) groups[3].push_back(rnd.next((int)7));
    for (int i = 0; i < 4; i++) groups[4].push_back(rnd.next((int)8));
    for (int i = 0; i < 4; i++) groups[5].push_back(rnd.wnext(10, 3));
    for (int i = 0; i < 4; i++) groups[6].push_back(rnd.wnext(10, -3));
    for (int i = 0; i < 4; i++) groups[7].push_back(rnd.wnext(1000, 30));
    for (int i = 0; i < 4; i++) groups[8].push_back(rnd.wnext(1000, -30));
    std::vector<int> perm = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    shuffle(perm.begin(), perm.end());
    groups[9].assign(perm.begin(), perm.end());
    for (int i = 0; i < 4; i++) groups[10].push_back(rnd.next(-100000, 100000));
    for (size_t g = 0; g < groups.size(); g++) {
        if (g) std::cout << " | ";
        for (size_t i = 0; i < groups[g].size(); i++) std::cout << (i ? " " : "") << groups[g][i];
    }
    std::cout << "\n";
}
