// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program icon in the containers Windows and macOS want: an .ico and an .icns, each holding
// PNG-compressed images of several sizes.

#include "ArtCommon.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>
#include <cstdio>

namespace art {
namespace {

// Converting to ARGB32 first gives the encoder 32-bit pixels whatever format the image arrives in,
// which agrees with the depth that writeWindowsIcon records.
QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return bytes;
}

// The number of bytes appended follows T, so callers name the type: a bare literal 0 would be an
// int and add four bytes where a field has two.
template <typename T> void appendLittle(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

template <typename T> void appendBig(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToBigEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

// A file that cannot be opened and a write that falls short both count as failure, reported on
// stderr.
bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    if (!ok)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return ok;
}

} // namespace

// The directory and the PNG data grow in separate buffers, because all the entries must come
// before the first image.
bool writeWindowsIcon(const QString& path, const std::vector<QImage>& sizes)
{
    QByteArray header, images;
    appendLittle<quint16>(header, 0); // reserved
    appendLittle<quint16>(header, 1); // an icon
    appendLittle<quint16>(header, static_cast<quint16>(sizes.size()));
    // Three sizes give 6 + 16 * 3 = 54: the first image starts at byte 54 and, if it takes 1000
    // bytes, the second at 1054.
    const auto dataStart = static_cast<quint32>(6 + 16 * sizes.size());
    for (const QImage& image : sizes) {
        const QByteArray data = png(image);
        // The field is one byte wide, so 256 does not fit; the format reads 0 as 256.
        header.append(static_cast<char>(image.width() >= 256 ? 0 : image.width()));
        header.append(static_cast<char>(image.height() >= 256 ? 0 : image.height()));
        header.append(2, '\0');            // no palette, reserved
        appendLittle<quint16>(header, 1);  // planes
        appendLittle<quint16>(header, 32); // bits per pixel
        appendLittle<quint32>(header, static_cast<quint32>(data.size()));
        // Taken before this image is appended, so images.size() is still the length of those ahead
        // of it.
        appendLittle<quint32>(header, dataStart + static_cast<quint32>(images.size()));
        images += data;
    }
    return write(path, header + images);
}

// Width alone picks the entry type. Other sizes are skipped without affecting the result.
bool writeMacIcon(const QString& path, const std::vector<QImage>& sizes)
{
    QByteArray entries;
    for (const QImage& image : sizes) {
        const char* type = image.width() == 64    ? "icp6"
                           : image.width() == 128 ? "ic07"
                           : image.width() == 256 ? "ic08"
                                                  : nullptr;
        if (!type)
            continue; // a size the format has no PNG slot for
        const QByteArray data = png(image);
        entries.append(type, 4);
        // The length counts its own eight bytes of type and length: a 100-byte PNG records 108.
        appendBig<quint32>(entries, static_cast<quint32>(8 + data.size()));
        entries += data;
    }
    QByteArray file("icns", 4);
    appendBig<quint32>(file, static_cast<quint32>(8 + entries.size()));
    return write(path, file + entries);
}

} // namespace art
