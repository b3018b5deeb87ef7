// The program as the start-up benchmark times it: exactly galaxy-rotation, but its window is
// watched for its first paint, after which it reports the time since its launch and quits.

#include <QWidget>

#include "bench/first_shown_probe.h"
#include "ui/program.h"

int main(int argc, char* argv[])
{
    galaxy::FirstShownProbe probe;
    return galaxy::RunProgram(argc, argv, [&probe](QWidget& window) { probe.Watch(window); });
}
