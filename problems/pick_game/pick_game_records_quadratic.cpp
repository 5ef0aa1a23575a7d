// dp[i] is the margin of picking record i; dp[m] = 0 is ending the game. Each entry takes
// the maximum of all the entries after it: O(m^2) over the m records.
#include "clock_seeded.h"
#include "pick_game.h"

void solve() {
    vector<int> a = read_sequence();
    vector<int> records = find_records(a);
    int m = records.size();
    // Every slot is written before it is read: the filler never reaches the output.
    vector<long long> dp(m + 1, (long long)(1e18 + 1e6));
    dp[m] = 0;
    for (int i = m - 1; i >= 0; i--) {
        long long best = dp[i + 1];
        for (int j = i + 2; j <= m; j++) best = max(best, dp[j]);
        dp[i] = (long long)records[i] - best;
    }
    cout << *max_element(dp.begin(), dp.end()) << "\n";
}
