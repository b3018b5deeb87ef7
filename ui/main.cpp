// Program entry. Nothing is read or saved.

#include "ui/program.h"

int main(int argc, char* argv[])
{
    return galaxy::RunProgram(argc, argv);
}
