// Runs a game at the fastest calling speed (one call every 5 s) through the
// real window and timer, in stretches started by Start Game or Continue, and
// reports how far each call came from one period after the one before.
#include "EventDepthApplication.h"
#include "Module1.h"
#include "PrivatePreferences.h"
#include "PushButton.h"
#include "RecordingSpeech.h"
#include "Seam.h"
#include "Slider.h"
#include "Timer.h"
#include "Window1.h"

#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int FastestSpeed = 26000;
constexpr int Stretches = 5;
constexpr int TicksPerStretch = 4;  // 5 x 4 = 20 timed calls

double millisecondsBetween(RecordingSpeech::Clock::time_point from, RecordingSpeech::Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void report(const char* what, const std::vector<double>& deviations)
{
    double worst = 0;
    double sum = 0;
    std::printf("%s (%zu):", what, deviations.size());
    for (const double d : deviations) {
        std::printf(" %+.1f", d);
        worst = std::max(worst, std::fabs(d));
        sum += std::fabs(d);
    }
    std::printf("\n  largest %.1f ms, mean %.1f ms\n", worst, sum / static_cast<double>(deviations.size()));
}

}  // namespace

int main(int argc, char** argv)
{
    fw::EventDepthApplication application(argc, argv);
    PrivatePreferences preferences;
    RecordingSpeech speech;
    fw::ScopedSeam<fw::SpeechService> seam(speech);
    Module1::Create();
    Window1& window = Window1::Instance();
    window.Slider1().SetValue(FastestSpeed);
    const int period = window.Timer1().Period();
    std::printf("period: %d ms, %d calls\n", period, Stretches * TicksPerStretch);

    std::vector<double> first;
    std::vector<double> later;
    for (int stretch = 0; stretch < Stretches; ++stretch) {
        const std::size_t start = speech.times.size();
        window.StartGame().Enabled() ? window.StartGame().Push() : window.PauseContinue().Push();
        if (!QTest::qWaitFor([&] { return speech.times.size() > start + TicksPerStretch; }, 4 * period * TicksPerStretch)) {
            std::fprintf(stderr, "the calls stopped\n");
            return 1;
        }
        window.PauseContinue().Push();
        for (std::size_t i = start + 1; i < speech.times.size(); ++i)
            (i == start + 1 ? first : later).push_back(millisecondsBetween(speech.times[i - 1], speech.times[i]) - period);
        QTest::qWait(700 + 300 * stretch);  // a different phase for each Continue
    }
    report("first call after Start Game or Continue, ms off one period", first);
    report("later calls, ms off one period", later);
    window.Close();
    return 0;
}
