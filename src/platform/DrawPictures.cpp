// Build tool: draws SVG pictures ahead, with the program's font substitutions, so that the program
// need not draw them while it starts.
//   draw_pictures <output folder> <picture.svg>...
//     each picture at its own size into raw premultiplied ARGB pixels (DrawnPictures.h), for the
//     pictures a window shows on its first paint;
//   draw_pictures --sizes <output folder> <picture.svg> <size>...
//     the picture as a square of each size into raw pixels, <name>-<size>.argb: the program's icon
//     for its windows;
//   draw_pictures --png <output folder> <picture.svg> <size>...
//     the same as PNGs, <name>-<size>.png: the program's icon for the desktop's icon theme.

#include "platform/DrawnPictures.h"
#include "platform/FontSubstitutions.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QImage draw(QSvgRenderer& renderer, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

bool writeRaw(const QImage& image, const QString& path)
{
    const qint32 header[2] = { image.width(), image.height() };
    QFile out(path);
    return out.open(QIODevice::WriteOnly)
        && out.write(reinterpret_cast<const char*>(header), drawn::headerBytes) == drawn::headerBytes
        && out.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) == image.sizeInBytes();
}

int fail(const char* what, const QString& path)
{
    std::fprintf(stderr, "draw_pictures: cannot %s %s\n", what, qPrintable(path));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's platform asks for a runtime folder, which a build without a session has none of: one of
    // the tool's own, gone when it ends, so that a build leaves no folder of Qt's behind.
    const QTemporaryDir runtime;
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") && runtime.isValid()) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    QGuiApplication app(argc, argv);
    installFontSubstitutions();
    QStringList arguments = QCoreApplication::arguments();
    const bool png = arguments.size() > 1 && arguments.at(1) == QLatin1String("--png");
    const bool squares = png || (arguments.size() > 1 && arguments.at(1) == QLatin1String("--sizes"));
    if (squares) {
        arguments.removeAt(1);
    }
    if (arguments.size() < (squares ? 4 : 3)) {
        std::fputs("usage: draw_pictures <output folder> <picture.svg>...\n"
                   "       draw_pictures --sizes|--png <output folder> <picture.svg> <size>...\n",
            stderr);
        return 2;
    }
    const QString folder = arguments.at(1) + QLatin1Char('/');
    if (squares) {
        const QString svg = arguments.at(2);
        QSvgRenderer renderer(svg);
        if (!renderer.isValid()) {
            return fail("read", svg);
        }
        const QString base = folder + QFileInfo(svg).completeBaseName() + QLatin1Char('-');
        for (const QString& side : arguments.mid(3)) {
            bool number = false;
            const int pixels = side.toInt(&number);
            if (!number || pixels <= 0) {
                return fail("draw at the size", side);
            }
            const QImage image = draw(renderer, QSize(pixels, pixels));
            const QString path = base + side + (png ? QLatin1String(".png") : QLatin1String(".argb"));
            if (!(png ? image.save(path, "PNG") : writeRaw(image, path))) {
                return fail("write", path);
            }
        }
        return 0;
    }
    for (const QString& svg : arguments.mid(2)) {
        QSvgRenderer renderer(svg);
        if (!renderer.isValid()) {
            return fail("read", svg);
        }
        const QString path = folder + drawn::fileName(QFileInfo(svg).fileName());
        if (!writeRaw(draw(renderer, renderer.defaultSize()), path)) {
            return fail("write", path);
        }
    }
    return 0;
}
