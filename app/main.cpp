#include <cstdio>

// The executable grows with the engine; for now it only reports its version.
int main() {
    std::printf("sweetduo %s\n", SWEET_VERSION);
    return 0;
}
