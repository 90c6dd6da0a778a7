// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the emblem into a folder, and the icon at each of its sizes into another:
// `tumbaris-drawart <folder> <icon-sizes-folder>`. tools/art/redraw.sh packs the sizes into the
// .ico and .icns files; the output is committed under assets/.
// `tumbaris-drawart --references <folder>` draws the windows' drawings at 100 % as they are kept
// for the tests (tests/auto/reference/).
// `tumbaris-drawart --scale <scale> <folder>` draws the windows' drawings at a screen scale, in
// true colour: what the windows show there.

#include "ArtFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <cstring>

namespace {

int usage(const char* program)
{
    std::fprintf(stderr,
                 "usage: %s OUTPUT_FOLDER ICON_SIZES_FOLDER\n"
                 "       %s --references OUTPUT_FOLDER\n"
                 "       %s --scale SCALE OUTPUT_FOLDER\n",
                 program, program, program);
    return 2;
}

bool drawAtScale(qreal scale, const QDir& out)
{
    bool ok = true;
    for (const art::Drawing& drawing : art::drawings()) {
        const art::Picture picture{QString::fromLatin1(drawing.name) + QStringLiteral(".png"),
                                   drawing.draw(scale), art::Storage::TrueColour};
        ok = art::save(picture, out.filePath(picture.fileName)) && ok;
    }
    return ok;
}

bool saveAll(const std::vector<art::Picture>& pictures, const QDir& out)
{
    bool ok = true;
    for (const art::Picture& picture : pictures)
        ok = art::save(picture, out.filePath(picture.fileName)) && ok;
    return ok;
}

bool drawFiles(const QDir& out, const QDir& sizesFolder)
{
    bool ok = saveAll(art::emblemPictures(), out);
    for (const QImage& icon : art::iconSizes()) {
        const QString path = sizesFolder.filePath(QStringLiteral("%1.png").arg(icon.width()));
        ok = icon.convertToFormat(QImage::Format_ARGB32).save(path, "PNG") && ok;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 4)
        return usage(argv[0]);
    if (argc == 3 && std::strcmp(argv[1], "--references") == 0)
        return saveAll(art::referencePictures(), QDir(QString::fromLocal8Bit(argv[2]))) ? 0 : 1;
    if (argc == 4) {
        bool number = false;
        const qreal scale = QString::fromLocal8Bit(argv[2]).toDouble(&number);
        if (std::strcmp(argv[1], "--scale") != 0 || !number || scale <= 0 || scale > 8)
            return usage(argv[0]);
        return drawAtScale(scale, QDir(QString::fromLocal8Bit(argv[3]))) ? 0 : 1;
    }
    return drawFiles(QDir(QString::fromLocal8Bit(argv[1])), QDir(QString::fromLocal8Bit(argv[2])))
               ? 0
               : 1;
}
