/*
 * Reads symbol pictures drawn as letters in a text file and serves them as images or as HTML. The
 * constructor parses the file once into Pictures_, keyed by table and code, and the lookups only
 * read from there. A file that cannot be opened or is too large leaves the map empty, so lookups
 * then give a null image or an empty string.
 */
#include "app/symbol_pictures.h"

#include "config/aprs_symbols.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>

namespace vormel {

namespace {

// A picture is this many lines of this many characters, one letter for each pixel.
constexpr int Side = 20;
// The file is some 200 KB; a larger one is not the symbol file.
constexpr qint64 LargestFile = 4 * 1024 * 1024;
// The table of the overlay characters' pictures.
constexpr char OverlayTable = '#';

// The colours of the palette's letters, as this program draws them; others are transparent.
QRgb PaletteColour(char c) {
    switch (c) {
    case 'a':
        return qRgb(0x80, 0x80, 0x80);
    case 'b':
        return qRgb(0x99, 0x5c, 0x2e);
    case 'c':
        return qRgb(0x66, 0xcc, 0xff);
    case 'd':
        return qRgb(0xff, 0xaa, 0xcc);
    case 'e':
        return qRgb(0xff, 0x88, 0x00);
    case 'f':
        return qRgb(0xff, 0xee, 0x00);
    case 'g':
        return qRgb(0xbb, 0xaa, 0x00);
    case 'h':
        return qRgb(0x00, 0x44, 0xff);
    case 'i':
        return qRgb(0x88, 0x00, 0xcc);
    case 'j':
        return qRgb(0xdd, 0x00, 0x00);
    case 'k':
        return qRgb(0x00, 0xaa, 0x00);
    case 'l':
        return qRgb(0x00, 0x00, 0x99);
    case 'm':
        return qRgb(0xff, 0xff, 0xff);
    case 'n':
        return qRgb(0x55, 0x55, 0x55);
    case 'o':
        return qRgb(0xaa, 0xaa, 0xaa);
    case 'p':
        return qRgb(0xcc, 0x22, 0x22);
    case 'q':
        return qRgb(0x00, 0x00, 0x00);
    case 'r':
        return qRgb(0xff, 0x00, 0xff);
    case '#':
        return qRgb(0xff, 0xee, 0x99);
    case '~':
        return qRgb(0xdd, 0xdd, 0xdd);
    default:
        return qRgba(0, 0, 0, 0);
    }
}

} // namespace

// The file is read on the first call and kept until the program ends, so a file installed later
// shows only after a restart.
const TSymbolPictures& TSymbolPictures::Installed() {
    static const TSymbolPictures pictures(QString::fromLatin1(InstalledFile));
    return pictures;
}

TSymbolPictures::TSymbolPictures(const QString& file) {
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly) || input.size() > LargestFile)
        return;
    const QList<QByteArray> lines = input.readAll().split('\n');
    char table = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.startsWith("TABLE ") && line.size() > 6) {
            table = line[6];
            continue;
        }
        // An entry belongs to the last TABLE line above it; entries before the first such line are
        // passed over.
        if (!line.startsWith("APRS ") || line.size() < 6 || table == 0)
            continue;
        const char code = line[5];
        // The rows are lines i + 1 to i + 20. In a file of 100 lines an entry at 79 still fits,
        // with its last row at 99, but one at 80 does not, nor does any after it.
        if (i + Side >= lines.size())
            break;
        QImage picture(Side, Side, QImage::Format_ARGB32);
        bool whole = true;
        for (int y = 0; y < Side && whole; ++y) {
            const QByteArray row = lines[i + 1 + y].trimmed();
            // A row of the wrong length ends both loops before a letter is read from it, which
            // keeps row[x] within the row.
            whole = row.size() == Side;
            for (int x = 0; x < Side && whole; ++x)
                picture.setPixel(x, y, PaletteColour(row[x]));
        }
        if (whole) {
            // The first picture of a table and code wins, as emplace does not replace. Its rows
            // are skipped only when it was whole; after a broken one the search goes on at the
            // very next line, so an entry that follows too early is still found.
            Pictures_.emplace(std::pair{table, code}, picture);
            i += Side;
        }
    }
}

QImage TSymbolPictures::Picture(char table, char code) const {
    const bool overlay = IsSymbolOverlay(table);
    const auto base = Pictures_.find({overlay ? AlternateSymbolTable : table, code});
    if (base == Pictures_.end())
        return {};
    // The copy shares its pixels until the painter draws on it, so the picture in the map stays
    // without the overlay. Transparent pixels of the character let the symbol show through, and an
    // overlay with no picture leaves the plain symbol.
    QImage picture = base->second;
    if (overlay) {
        const auto character = Pictures_.find({OverlayTable, table});
        if (character != Pictures_.end()) {
            QPainter painter(&picture);
            painter.drawImage(0, 0, character->second);
        }
    }
    return picture;
}

// The picture is scaled to a square and put into the tag itself as a base64 PNG, so the HTML needs
// no image file. The one size fills both places of %2.
QString TSymbolPictures::PictureHtml(char table, char code, int size) const {
    const QImage picture = Picture(table, code);
    if (picture.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.scaled(size, size).save(&buffer, "PNG");
    return QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%2\">")
        .arg(QString::fromLatin1(png.toBase64()))
        .arg(size);
}

} // namespace vormel
