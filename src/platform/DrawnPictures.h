#pragma once

#include <QImage>
#include <QString>

// Pictures that are always shown at their own size are drawn once when the program is built, so a
// window shows them without laying out their words (no font is loaded for them) and without
// rasterising the SVG on its first paint. The SVG stays the source: a picture shown at another
// size, or on a screen that scales, is drawn from it.
//
// A drawn picture is its width and height (two 32-bit integers) followed by its pixels, rows of
// premultiplied ARGB words, in the byte order of the machine that builds and runs the program.
// Reading one takes no image decoder, so no image format plugin is loaded for it.
namespace drawn {

inline constexpr int headerBytes = 8;

// "logo.svg" -> "logo.argb".
inline QString fileName(const QString& svgFile)
{
    QString base = svgFile;
    if (base.endsWith(QLatin1String(".svg"))) {
        base.chop(4);
    }
    return base + QLatin1String(".argb");
}

// The resource holding the drawn picture: ":/shell/logo.svg" -> ":/drawn/shell/logo.argb".
inline QString resourcePath(const QString& svgResource)
{
    if (!svgResource.startsWith(QLatin1String(":/"))) {
        return {};
    }
    const qsizetype slash = svgResource.lastIndexOf(QLatin1Char('/'));
    return QLatin1String(":/drawn/") + svgResource.mid(2, slash - 1) + fileName(svgResource.mid(slash + 1));
}

// The drawn picture held in a resource (resourcePath's answer), or a null image if there is none.
QImage read(const QString& drawnResource);

} // namespace drawn
