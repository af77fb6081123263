#include "core/print/ProgramIcon.h"

namespace {

void appendLe16(QByteArray& out, quint16 value) {
    out.append(char(value & 0xFF)).append(char(value >> 8));
}

void appendLe32(QByteArray& out, quint32 value) {
    appendLe16(out, quint16(value & 0xFFFF));
    appendLe16(out, quint16(value >> 16));
}

} // namespace

QByteArray programIconFile() {
    constexpr int size = 16;
    constexpr quint32 pixelBytes = size * size * 4;
    constexpr quint32 maskBytes = size * 4; // one bit a pixel, rows padded to four bytes
    constexpr quint32 imageBytes = 40 + pixelBytes + maskBytes;
    QByteArray out;
    // The directory of one image.
    appendLe16(out, 0);
    appendLe16(out, 1);
    appendLe16(out, 1);
    out.append(char(size)).append(char(size)).append(char(0)).append(char(0));
    appendLe16(out, 1);
    appendLe16(out, 32);
    appendLe32(out, imageBytes);
    appendLe32(out, 6 + 16);
    // The bitmap header: twice the height, for the colours and the mask.
    appendLe32(out, 40);
    appendLe32(out, size);
    appendLe32(out, size * 2);
    appendLe16(out, 1);
    appendLe16(out, 32);
    appendLe32(out, 0);
    appendLe32(out, pixelBytes + maskBytes);
    appendLe32(out, 0);
    appendLe32(out, 0);
    appendLe32(out, 0);
    appendLe32(out, 0);
    // A deep blue tile with a white quill stroke across it, rows from the bottom up.
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const bool stroke = (x + y == size - 1 || x + y == size) && x > 2 && x < size - 2;
            const bool edge = x == 0 || y == 0 || x == size - 1 || y == size - 1;
            const quint8 blue = stroke ? 255 : edge ? 96 : 140;
            const quint8 green = stroke ? 255 : edge ? 40 : 70;
            const quint8 red = stroke ? 255 : edge ? 20 : 30;
            out.append(char(blue)).append(char(green)).append(char(red)).append(char(255));
        }
    }
    out.append(QByteArray(int(maskBytes), '\0'));
    return out;
}
