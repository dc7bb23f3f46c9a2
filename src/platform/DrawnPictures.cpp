#include "platform/DrawnPictures.h"

#include <QResource>

#include <cstring>

namespace drawn {

QImage read(const QString& drawnResource)
{
    const QByteArray bytes = drawnResource.isEmpty() ? QByteArray() : QResource(drawnResource).uncompressedData();
    qint32 size[2] = { 0, 0 };
    if (bytes.size() >= headerBytes) {
        std::memcpy(size, bytes.constData(), headerBytes);
    }
    if (size[0] <= 0 || size[1] <= 0 || bytes.size() != headerBytes + qsizetype(size[0]) * size[1] * 4) {
        return {};
    }
    // A copy, as the resource's bytes need not be aligned to whole pixels.
    QImage image(size[0], size[1], QImage::Format_ARGB32_Premultiplied);
    std::memcpy(image.bits(), bytes.constData() + headerBytes, image.sizeInBytes());
    return image;
}

} // namespace drawn
