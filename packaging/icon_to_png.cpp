// Renders the window's icon as the PNG that desktop icon themes expect.

#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_to_png ICON.xpm OUT.png\n");
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    if (icon.isNull() || icon.size() != QSize(32, 32) ||
        !icon.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "icon_to_png: cannot turn %s into %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
