#include <cstdio>

int main() {
    std::fputs("velmora-cli: no actions yet\n", stderr);
    return 1;
}
