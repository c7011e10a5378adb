#include <cstdio>

int main()
{
    std::puts("Quotiva: the window is not built yet.");
    return 0;
}
