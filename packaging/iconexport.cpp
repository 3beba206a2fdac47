// Writes the window's icon as the PNG files of the icon theme, one per size, so that the
// desktop shows the same bars as the title bar: iconexport FOLDER NAME SIZE...
// gives FOLDER/SIZExSIZE/apps/NAME.png.
#include "sortwindow/icon.h"

#include <QDir>
#include <QImage>
#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fputs("usage: iconexport FOLDER NAME SIZE...\n", stderr);
        return 2;
    }
    const ui::Icon icon = BalkenIcon();
    QImage image(icon.width, icon.height, QImage::Format_RGB32);
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x) {
            const ui::Color c = icon.pixels[static_cast<std::size_t>(y) * icon.width + x];
            image.setPixel(x, y, qRgb(ui::redOf(c), ui::greenOf(c), ui::blueOf(c)));
        }
    for (int i = 3; i < argc; ++i) {
        const int size = std::stoi(argv[i]);
        // Pixel art grows by whole pixels; only the smallest size is drawn smaller.
        const QImage scaled =
            image.scaled(size, size, Qt::IgnoreAspectRatio,
                         size < icon.width ? Qt::SmoothTransformation : Qt::FastTransformation);
        const QString folder = QString("%1/%2x%2/apps").arg(argv[1]).arg(size);
        if (!QDir().mkpath(folder) || !scaled.save(folder + "/" + argv[2] + ".png")) {
            std::fprintf(stderr, "iconexport: cannot write the %dx%d icon\n", size, size);
            return 1;
        }
    }
    return 0;
}
