// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's opening pictures made once in a fresh process, as the window's first painting
// makes them, timed: drawn at 100 % (`draw`, as the window does) or decoded from PNG files
// (`decode`, as it did before it drew them at every scale).
// Prints microseconds. The first of either in a process pays for what later ones reuse (the image
// reader, the painter's gradient tables), which the repeated Google Benchmark figures hide.

#include "OpeningPictures.h"
#include "Startup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    drawWithoutHelperThreads(); // as the program does
    QCoreApplication app(argc, argv);
    const bool draw = argc == 2 && std::strcmp(argv[1], "draw") == 0;
    if (argc != 2 || (!draw && std::strcmp(argv[1], "decode") != 0)) {
        std::fprintf(stderr, "usage: %s decode|draw\n", argv[0]);
        return 2;
    }
    qint64 pixels = 0; // so that nothing made goes unused
    QElapsedTimer timer;
    timer.start();
    eachOpeningPicture([&](const art::Drawing& drawing) {
        pixels += (draw ? drawing.draw(1) : decoded(drawing)).sizeInBytes();
    });
    const qint64 elapsed = timer.nsecsElapsed() / 1000;
    std::printf("%lld %lld\n", static_cast<long long>(elapsed), static_cast<long long>(pixels));
    return 0;
}
