/*
 * Converts pictures to JPEG bytes and back in memory; a failed write gives empty bytes, which
 * decode to a null image.
 */
#include "Jpeg.h"

#include <QBuffer>
#include <QImageWriter>

namespace pictures {

QByteArray encodeJpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(JpegQuality);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        return {};
    return bytes;
}

QImage decodeJpeg(const QByteArray &bytes)
{
    return QImage::fromData(bytes, "jpeg");
}

} // namespace pictures
