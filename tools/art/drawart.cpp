// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program's pictures into a folder, and the icon at each of its sizes into another:
// `tumbaris-drawart <folder> <icon-sizes-folder>`. tools/art/redraw.sh packs the sizes into the
// .ico and .icns files; the output is committed under assets/.

#include "ArtCommon.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER ICON_SIZES_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QDir sizesFolder(QString::fromLocal8Bit(argv[2]));
    bool ok = true;
    for (const art::Picture& picture : art::allPictures())
        ok = art::save(picture, out.filePath(picture.fileName)) && ok;
    for (const QImage& icon : art::iconSizes()) {
        const QString path = sizesFolder.filePath(QStringLiteral("%1.png").arg(icon.width()));
        ok = icon.convertToFormat(QImage::Format_ARGB32).save(path, "PNG") && ok;
    }
    return ok ? 0 : 1;
}
