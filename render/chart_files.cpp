/*
 * Renders a figure through paint_figure, either onto a white RGB raster of export_size or onto an
 * SVG generator with the same size and view box. save_figure picks one of the two from the path's
 * suffix and writes it to the file.
 */
#include "render/chart_files.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QSvgGenerator>

#include "render/chart_render.h"

namespace velmora::render {

QImage figure_image(const report::Figure& figure, const QString& font_family) {
    QImage image(export_size(figure), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint_figure(painter, QRectF(QPointF(0, 0), QSizeF(image.size())), figure, chart_font(font_family));
    return image;
}

QByteArray figure_svg(const report::Figure& figure, const QString& font_family) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    const QSize size = export_size(figure);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    // Titled by the first chart's title, or by the figure's title when there are no charts.
    svg.setTitle(QString::fromStdString(figure.charts.empty() ? figure.title : figure.charts.front().title));
    QPainter painter(&svg);
    paint_figure(painter, QRectF(QPointF(0, 0), QSizeF(size)), figure, chart_font(font_family));
    // Ending the painter finishes the SVG document in the buffer before the bytes are returned.
    painter.end();
    return bytes;
}

bool save_figure(const report::Figure& figure, const QString& path, const QString& font_family,
                 QString* error) {
    // Text after the last dot, lowercased. A path with no dot yields its whole text. The error
    // pointer is written on every failing path, so it must not be null.
    const QString suffix = path.section('.', -1).toLower();
    if (suffix != "png" && suffix != "svg") {
        *error = "the chart file must end in .png or .svg: " + path;
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = "cannot write " + path + ": " + file.errorString();
        return false;
    }
    if (suffix == "svg") {
        file.write(figure_svg(figure, font_family));
    } else if (!figure_image(figure, font_family).save(&file, "PNG")) {
        *error = "cannot write " + path;
        return false;
    }
    // The SVG write's return value is not checked on its own; a failed write is caught here
    // through the file's error state.
    if (file.error() != QFileDevice::NoError) {
        *error = "cannot write " + path + ": " + file.errorString();
        return false;
    }
    return true;
}

}  // namespace velmora::render
