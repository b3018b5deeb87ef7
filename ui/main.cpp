#include <cstdio>

int main()
{
    std::puts("galaxy-rotation");
    return 0;
}
