// The pictures are stored as JPEG and judged as decoded, so the painter
// measures its own output through the same encoder it saves with.
#pragma once

#include <QByteArray>
#include <QImage>

namespace pictures {

// High enough that flat colours stay flat and letter edges stay clean.
constexpr int JpegQuality = 95;

QByteArray encodeJpeg(const QImage &image);
QImage decodeJpeg(const QByteArray &bytes);

} // namespace pictures
