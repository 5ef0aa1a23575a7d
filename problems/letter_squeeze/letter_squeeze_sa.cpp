// Smallest first letter, then the smallest block among the starts behind it by suffix order,
// then the smallest last letter behind the block. Suffix array by prefix doubling with counting
// sort, O(L log L); common prefixes by Kasai, O(L).
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

using namespace std;

// Exclusive prefix sums in place: buckets[x] becomes the first slot of bucket x.
void counts_to_starts(vector<int>& buckets) {
    if (buckets.empty()) return;
    vector<int> copy = buckets;
    for (size_t i = 1; i < copy.size(); i++) copy[i] += copy[i - 1];
    for (size_t i = 0; i < buckets.size(); i++) buckets[i] = copy[i] - buckets[i];
}

// The leftmost position of the smallest letter of s[from..to].
int leftmost_min(const string& s, int from, int to) {
    int res = from;
    for (int i = from + 1; i <= to; i++)
        if (s[i] < s[res]) res = i;
    return res;
}

int main() {
    ios_base::sync_with_stdio(false);
    cin.tie(nullptr);
    cout.tie(nullptr);

    string s;
    unsigned k;
    cin >> s >> k;
    unsigned L = s.size();

    if (k == 1) {
        cout << s[leftmost_min(s, 0, L - 1)] << "\n";
        return 0;
    }
    if (k <= 2) {
        unsigned p = leftmost_min(s, 0, L - 2);
        unsigned q = leftmost_min(s, p + 1, L - 1);
        cout << s[p];
        cout << s[q];
        cout << "\n";
        return 0;
    }

    unsigned m = k - 2;
    // The sentinel sorts below every letter, so cyclic shifts order as suffixes do.
    s += char(96);
    unsigned n = L + 1;
    unsigned limit = 1u << ((long long)log2(L) + 1);

    vector<int> suffix_array(n), classes(n), buckets(27);
    for (char c : s) buckets[(signed char)c - 96]++;
    counts_to_starts(buckets);
    for (unsigned i = 0; i < n; i++) suffix_array[buckets[(signed char)s[i] - 96]++] = i;
    classes[suffix_array[0]] = 0;
    for (unsigned r = 1; r < n; r++)
        classes[suffix_array[r]] = classes[suffix_array[r - 1]] + (s[suffix_array[r]] != s[suffix_array[r - 1]]);

    // Every pass runs, even once all classes are distinct.
    for (unsigned h = 1; h < limit; h <<= 1) {
        vector<int> shifted(n);
        for (unsigned r = 0; r < n; r++) shifted[r] = ((unsigned)suffix_array[r] + n - h) % n;
        buckets.assign(n + 1, 0);
        for (unsigned r = 0; r < n; r++) buckets[classes[shifted[r]]]++;
        counts_to_starts(buckets);
        for (unsigned r = 0; r < n; r++) {
            int x = shifted[r];
            suffix_array[buckets[classes[x]]++] = x;
        }
        vector<int> new_classes(n);
        new_classes[suffix_array[0]] = 0;
        for (unsigned r = 1; r < n; r++) {
            unsigned cur = suffix_array[r], prev = suffix_array[r - 1];
            bool differ = classes[cur] != classes[prev] || classes[(cur + h) % n] != classes[(prev + h) % n];
            new_classes[cur] = new_classes[prev] + differ;
        }
        classes = new_classes;
    }

    vector<int> suffix_rank(n), lcp(n);
    for (unsigned r = 0; r < n; r++) suffix_rank[suffix_array[r]] = r;
    int len = 0;
    for (int i = 0; i < (int)n; i++) {
        if (suffix_rank[i] == (int)n - 1) {
            // Below every block length: ends the run of equal blocks at the last entry.
            lcp[n - 1] = -1;
            len = 0;
            continue;
        }
        int j = suffix_array[suffix_rank[i] + 1];
        while (i + len < (int)n && j + len < (int)n && s[i + len] == s[j + len]) len++;
        lcp[suffix_rank[i]] = len;
        if (len > 0) len--;
    }

    s.pop_back();
    unsigned p = leftmost_min(s, 0, L - k);
    auto admissible = [&](unsigned x) { return x > p && x + m < L; };
    unsigned r0 = 0;
    while (!admissible(suffix_array[r0])) r0++;
    // Equal blocks follow r0 in one run; the earliest start leaves the most room behind it.
    unsigned best = suffix_array[r0];
    for (unsigned r = r0 + 1; lcp[r - 1] >= (int)m; r++)
        if (admissible(suffix_array[r]) && (unsigned)suffix_array[r] < best) best = suffix_array[r];
    unsigned q = leftmost_min(s, best + m, L - 1);

    cout << s[p];
    for (unsigned i = 0; i < m; i++) cout << s[best + i];
    cout << s[q];
    cout << "\n";
    return 0;
}
