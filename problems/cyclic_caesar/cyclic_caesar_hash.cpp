// Smallest rotation whose cyclic letter differences hash like s's; each rotation's hash in O(1)
// from the prefix hashes, O(n) in all.
#include "cyclic_caesar.h"

int main() {
    int n;
    string s, t;
    cin >> n >> s >> t;
    initPowP(n);
    answerFirstRotation(s, t, cyclicDiffs(s), cyclicDiffs(t));
    return 0;
}
