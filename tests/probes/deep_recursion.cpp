// Recurses as deep as stdin says with a few hundred bytes per frame, each frame read again
// after the call below it returns, so the recursion cannot be folded into a loop.
#include <iostream>

int down(int depth) {
    volatile char frame[320];
    frame[depth % 320] = (char)depth;
    if (depth == 0) return 0;
    int below = down(depth - 1);
    return below + (frame[depth % 320] == (char)depth ? 1 : 0);
}

int main() {
    int depth;
    std::cin >> depth;
    std::cout << down(depth) << "\n";
    return 0;
}
