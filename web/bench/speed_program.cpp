// The figures of the web edition beside the desktop's: the same program text, built natively by
// the Linux build and for WebAssembly by the web build, times the generation of the largest
// disc, a press on it (the force sum over all its stars) and a step of the fitting panel's
// scale-length slider in a shown window, and prints one line per figure: "<name> <ms>", the
// median of its rounds. tests/web/bench.sh runs both and writes them side by side.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>

#include "basics/random_stream.h"
#include "measure/force_sum.h"
#include "model/galaxy_model.h"
#include "model/generation.h"
#include "ui/form1.h"

namespace galaxy {
namespace {

double MedianMs(int rounds, const std::function<void()>& step)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void Print(const char* name, double ms)
{
    std::printf("%s %.3f\n", name, ms);
    std::fflush(stdout);
}

} // namespace
} // namespace galaxy

int main(int argc, char* argv[])
{
    using namespace galaxy;
    QApplication app(argc, argv);
    // The largest disc the sliders allow: Anfangsdichte and Skalenlänge at their maxima.
    static GalaxyModel largest;
    SetInitialDensityFromPosition(largest, 400);
    SetScaleLengthFromPosition(largest, 600);
    Print("generation_largest", MedianMs(5, [] {
              RandomStream rng(20261215);
              GenerateGalaxy(largest, rng);
          }));
    // A press about 10 kpc out, off both axes.
    const ProbeState probe{ProbeXAt(363), ProbeYAt(230), ProbeRadiusAt(363, 230), 363, 230};
    volatile double sink = 0;
    Print("press_largest", MedianMs(21, [&] { sink = MeasureAtProbe(largest, probe).speed; }));
    // The fitting panel open as after "Kurvenanpassung", its scale length by turns one step up
    // and back: the handler draws the curve. Never destroyed: the page keeps running.
    auto* form = new TForm1(20261215);
    form->show();
    form->Button9->Click();
    form->Button8->Click();
    Print("fitting_slider_step", MedianMs(41, [form] {
              form->ScrollBar5->SetPosition(form->ScrollBar5->Position() == 300 ? 301 : 300);
          }));
    std::printf("done\n");
    std::fflush(stdout);
    return static_cast<int>(sink) * 0;
}
