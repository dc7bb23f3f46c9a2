// Build tool: draws SVG pictures at their own size into raw premultiplied ARGB pixels (DrawnPictures.h), with the
// program's font substitutions, for the pictures a window shows on its first paint.
//   draw_pictures <output folder> <picture.svg>...

#include "platform/DrawnPictures.h"
#include "platform/FontSubstitutions.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    installFontSubstitutions();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fputs("usage: draw_pictures <output folder> <picture.svg>...\n", stderr);
        return 2;
    }
    const QString folder = arguments.at(1);
    for (const QString& svg : arguments.mid(2)) {
        QSvgRenderer renderer(svg);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "draw_pictures: cannot read %s\n", qPrintable(svg));
            return 1;
        }
        const QSize size = renderer.defaultSize();
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        const qint32 header[2] = { size.width(), size.height() };
        QFile out(folder + QLatin1Char('/') + drawn::fileName(QFileInfo(svg).fileName()));
        if (!out.open(QIODevice::WriteOnly)
            || out.write(reinterpret_cast<const char*>(header), drawn::headerBytes) != drawn::headerBytes
            || out.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes())
                != image.sizeInBytes()) {
            std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(out.fileName()));
            return 1;
        }
    }
    return 0;
}
