// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Micro-benchmarks: one roll in the name code alone, the whole click handler with the name
// display update, building the windows from their descriptions against an empty window, and the
// main window's pictures decoded from their files (100 %) against drawn at 125 %, made again and
// again (bench/first_pictures.cpp times them once, as at start-up).

#include "AboutWindow.h"
#include "FloorWindow.h"
#include "MainWindow.h"
#include "NameRoll.h"
#include "OpeningPictures.h"
#include "Startup.h"

#include <QApplication>
#include <QMetaObject>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

void rollInNameCode(benchmark::State& state)
{
    names::ClockSeededSource source;
    for (auto _ : state)
        benchmark::DoNotOptimize(names::rollName(names::Gender::Female, source));
}
BENCHMARK(rollInNameCode);

void clickHandler(benchmark::State& state)
{
    MainWindow mainWindow;
    mainWindow.show();
    for (auto _ : state)
        QMetaObject::invokeMethod(&mainWindow, "rollName", Qt::DirectConnection);
}
BENCHMARK(clickHandler);

void buildBothWindows(benchmark::State& state)
{
    for (auto _ : state) {
        MainWindow mainWindow;
        AboutWindow about;
        benchmark::DoNotOptimize(&about);
    }
}
BENCHMARK(buildBothWindows)->Unit(benchmark::kMicrosecond);

template <typename Window> void buildWindow(benchmark::State& state)
{
    for (auto _ : state) {
        Window window;
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK_TEMPLATE(buildWindow, MainWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(buildWindow, AboutWindow)->Unit(benchmark::kMicrosecond);

void buildEmptyMainWindow(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(buildFloorWindow());
}
BENCHMARK(buildEmptyMainWindow)->Unit(benchmark::kMicrosecond);

// As the picture control decodes them at 100 %.
void decodePictures(benchmark::State& state)
{
    for (auto _ : state)
        eachOpeningPicture(
            [](const art::Drawing& drawing) { benchmark::DoNotOptimize(decoded(drawing)); });
}
BENCHMARK(decodePictures)->Unit(benchmark::kMicrosecond);

// As the window draws them when it opens at 125 %: each round at a scale apart from the last one's
// by the last bit, so that nothing drawn before serves it.
void drawPicturesAt125(benchmark::State& state)
{
    qreal scale = 1.25;
    for (auto _ : state) {
        scale = scale == 1.25 ? std::nextafter(1.25, 2.0) : 1.25;
        eachOpeningPicture([scale](const art::Drawing& drawing) {
            benchmark::DoNotOptimize(drawing.draw(scale));
        });
    }
}
BENCHMARK(drawPicturesAt125)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
