// Tries every block start j: the first letter is the smallest of s[0..j-1], the last letter the
// smallest of s[j+k-2..]; the block itself is compared letter by letter, so O(L * k).
#include "clock_seeded.h"

#include <string>
#include <vector>

void solve() {
    string s;
    int k;
    cin >> s >> k;
    int n = s.size();
    if (k == 1) {
        char d = s[0];
        for (int i = 1; i < n; i++)
            if ((signed char)s[i] < (signed char)d) d = s[i];
        cout << d << "\n";
        return;
    }

    // Ties keep the later position; only the letter is ever printed from it.
    vector<int> suffix_min_pos(n);
    suffix_min_pos[n - 1] = n - 1;
    for (int i = n - 2; i >= 0; i--) suffix_min_pos[i] = s[i] < s[suffix_min_pos[i + 1]] ? i : suffix_min_pos[i + 1];

    int best_p = -1, best_j = -1, best_q = -1;
    int p = 0;
    for (int j = 1; j <= n - k + 1; j++) {
        if (s[j - 1] < s[p]) p = j - 1;
        int q = suffix_min_pos[j + k - 2];
        if (best_j == -1) {
            best_p = p, best_j = j, best_q = q;
            continue;
        }
        if (s[p] != s[best_p]) {
            if (s[p] < s[best_p]) best_p = p, best_j = j, best_q = q;
            continue;
        }
        int t = 0;
        while (t < k - 2 && s[j + t] == s[best_j + t]) t++;
        if (t < k - 2) {
            if (s[j + t] < s[best_j + t]) best_p = p, best_j = j, best_q = q;
            continue;
        }
        if (s[q] < s[best_q]) best_p = p, best_j = j, best_q = q;
    }

    cout << s[best_p];
    cout.write(s.data() + best_j, k - 2);
    cout << s[best_q] << "\n";
}
