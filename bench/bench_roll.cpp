// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Micro-benchmarks: one roll in the name code alone, the whole click handler with the name
// display update, and building the windows from their descriptions against an empty window.

#include "FloorWindow.h"
#include "NameRoll.h"
#include "Startup.h"
#include "Unit1.h"
#include "Unit3.h"

#include <QApplication>
#include <QMetaObject>
#include <benchmark/benchmark.h>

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
    TForm1 form;
    form.show();
    for (auto _ : state)
        QMetaObject::invokeMethod(&form, "Image1Click", Qt::DirectConnection);
}
BENCHMARK(clickHandler);

void buildBothWindows(benchmark::State& state)
{
    for (auto _ : state) {
        TForm1 form1;
        TForm3 form3;
        benchmark::DoNotOptimize(&form3);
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
BENCHMARK_TEMPLATE(buildWindow, TForm1)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(buildWindow, TForm3)->Unit(benchmark::kMicrosecond);

void buildEmptyMainWindow(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(buildFloorWindow());
}
BENCHMARK(buildEmptyMainWindow)->Unit(benchmark::kMicrosecond);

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
