#include <cstdio>

int main() {
    std::fputs("quorvane-cli: not built yet\n", stderr);
    return 2;
}
