// A string of n letters whose first 'a' stands at index n - k + 1: the letters before it come
// from b .. b + c, the ones after it from a .. a + c + 1; then k.
// Usage: letter_squeeze_gen n k c [anything else only reseeds]
#include <cstdlib>
#include <iostream>

#include "testlib.h"

using namespace std;

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    ensuref(argc >= 4, "usage: letter_squeeze_gen n k c");
    int n = atoi(argv[1]);
    int k = atoi(argv[2]);
    int c = atoi(argv[3]);
    // 32-bit wrap-around made explicit; a q outside 0 .. n - 1 leaves the string without the 'a'.
    unsigned q = (unsigned)n - (unsigned)k + 1u;
    int wider = (int)((unsigned)c + 1u);

    for (int i = 0; i < n; i++) {
        if ((unsigned)i == q)
            cout << 'a';
        else if ((unsigned)i < q)
            cout << (char)(98u + (unsigned)rnd.next(0, c));
        else
            cout << (char)(97u + (unsigned)rnd.next(0, wider));
    }
    cout << "\n" << k << "\n";
    return 0;
}
