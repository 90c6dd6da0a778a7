// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program's pictures into a folder: `tumbaris-drawart <folder>`.
// The output is committed under assets/; run this again after changing the art.

#include "ArtCommon.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (const art::Picture& picture : art::allPictures())
        ok = art::save(picture, out.filePath(picture.fileName)) && ok;
    const std::vector<QImage> icons = art::iconSizes();
    ok = art::writeWindowsIcon(out.filePath(QStringLiteral("tumbaris.ico")), icons) && ok;
    ok = art::writeMacIcon(out.filePath(QStringLiteral("tumbaris.icns")), icons) && ok;
    return ok ? 0 : 1;
}
