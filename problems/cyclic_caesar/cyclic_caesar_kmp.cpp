// Tries the shifts c = 0..25 in turn: with u = s moved forward by c, the prefix function of
// t # u u finds t's first occurrence in u u, which names the rotation. O(n) per shift.
#include <iostream>
#include <string>
#include <vector>

using namespace std;

long long n;
string s1, s2;

// Least i with pi[i + 1] == n, the end of the first full occurrence of w's prefix of length n.
int lets_go(string& w) {
    int m = w.size();
    if (m == 0) return -1;
    vector<int> pi(m);
    if (m <= 1) return -1;
    for (int i = 0; i + 1 < m; i++) {
        int j = pi[i];
        while (j > 0 && w[j] != w[i + 1]) j = pi[j - 1];
        if (w[j] == w[i + 1]) j++;
        pi[i + 1] = j;
        if (j == n) return i;
    }
    return -1;
}

int main() {
    cin >> n >> s1 >> s2;
    // Empty strings name no rotation; the rotation below is taken modulo n.
    if (n <= 0) {
        cout << "Impossible";
        return 0;
    }
    for (int c = 0; c < 26; c++) {
        string u;
        for (int j = 0; j < n; j++) u += (char)((c + s1[j] - 97) % 26 + 97);
        string w = s2 + "#" + u + u;
        int rc = lets_go(w);
        if (rc != -1) {
            cout << "Success" << endl << (3 * n - rc - 1) % n << " " << c;
            return 0;
        }
    }
    cout << "Impossible";
    return 0;
}
