// korvi-icons FOLDER SVG...: draws each picture as FOLDER/<name>.png, since the game takes no SVG from outside.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

constexpr int side = 320; // pixels

bool draw(const QString& source, const QDir& folder) {
    QSvgRenderer picture(source);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.render(&painter);
    painter.end();
    return picture.isValid() && image.save(folder.filePath(QFileInfo(source).baseName() + ".png"));
}

} // namespace

int main(int count, char** arguments) {
    for (int i = 2; i < count; ++i) {
        if (draw(arguments[i], QDir(arguments[1]))) continue;
        std::fprintf(stderr, "cannot draw %s\n", arguments[i]);
        return 1;
    }
}
