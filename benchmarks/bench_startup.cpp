// How long the program takes from nothing to its main window on the screen:
// building Frm1 from its layout (fonts, the decoded picture), centring it and
// showing it, and the work of the walkthrough's first switch (creating Frm2).
// Runs on the offscreen platform, so it measures the program, not a display.
#include "platform/qt/FormWidget.h"
#include "platform/qt/QtPlatform.h"
#include "windows/Forms.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void MainWindowShown(benchmark::State &state)
{
    for (auto _ : state) {
        qtplatform::QtPlatform platform;
        windows::Forms forms(platform);
        forms.Start();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(platform.Widget(forms.frm1.Id()).isVisible());
    }
}
BENCHMARK(MainWindowShown)->Unit(benchmark::kMillisecond);

void InformationWindowCreated(benchmark::State &state)
{
    qtplatform::QtPlatform platform;
    for (auto _ : state) {
        windows::Forms forms(platform);
        forms.frm2.Show();
        QCoreApplication::processEvents();
        forms.frm2.Hide();
    }
}
BENCHMARK(InformationWindowCreated)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
