// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Micro-benchmarks: one roll in the name code alone, the whole click handler with the name
// display update, building the windows from their descriptions against an empty window, and the
// main window's pictures decoded from their files (100 %) against drawn at 125 %.

#include "AboutWindow.h"
#include "Art.h"
#include "FloorWindow.h"
#include "MainWindow.h"
#include "NameRoll.h"
#include "Startup.h"

#include <QApplication>
#include <QImage>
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

// The pictures the main window shows when it opens (the pressed die waits for a press).
template <typename Make> void eachOpeningPicture(Make make)
{
    for (const art::Drawing& drawing : art::drawings()) {
        if (qstrcmp(drawing.fileName, "die-pressed.png") != 0)
            benchmark::DoNotOptimize(make(drawing));
    }
}

// As the picture control decodes them at 100 %: once per file, into the format it paints.
void decodePictures(benchmark::State& state)
{
    for (auto _ : state) {
        eachOpeningPicture([](const art::Drawing& drawing) {
            const QImage image(QStringLiteral(":/pictures/") + QLatin1String(drawing.fileName));
            return image.convertToFormat(image.hasAlphaChannel()
                                             ? QImage::Format_ARGB32_Premultiplied
                                             : QImage::Format_RGB32);
        });
    }
}
BENCHMARK(decodePictures)->Unit(benchmark::kMicrosecond);

void drawPicturesAt125(benchmark::State& state)
{
    for (auto _ : state)
        eachOpeningPicture([](const art::Drawing& drawing) { return drawing.draw(1.25); });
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
