// Renders the program's SVG icon as the PNG sizes desktops look up:
//   render_icon ICON.svg OUT_DIR SIZE...  ->  OUT_DIR/SIZExSIZE/velmora.png
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Exits with 2 on a short command line and 1 on an invalid SVG or an unwritable file, stopping at
// the first failure.
int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: render_icon ICON.svg OUT_DIR SIZE...\n");
        return 2;
    }
    // This is set before the application object exists, so no display server is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "render_icon: %s is not a valid SVG\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        // A size that is not a number reads as 0.
        const int size = QString::fromLatin1(argv[i]).toInt();
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // With no target rectangle, the drawing is scaled to fill the whole square image.
        svg.render(&painter);
        painter.end();
        const QString folder = QString("%1/%2x%2").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        if (!QDir().mkpath(folder) || !image.save(folder + "/velmora.png")) {
            std::fprintf(stderr, "render_icon: cannot write %s/velmora.png\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
