#pragma once
// The APRS symbols as pictures, from Debian's xastir-data when it is installed: its
// symbols/symbols.dat holds each symbol of the primary ("/") and alternate ("\") table, and
// the overlay characters ("#"), as 20 lines of 20 characters, one character a pixel from a
// fixed palette, "." transparent. The file is read at run time, never copied into this
// program; without it there are no pictures and everything shows as text.

#include <QImage>
#include <QString>

#include <map>
#include <utility>

namespace vormel {

class TSymbolPictures {
  public:
    // Where xastir-data puts the file.
    static constexpr const char* InstalledFile = "/usr/share/xastir/symbols/symbols.dat";

    // The pictures of the installed file, read once; empty without it.
    static const TSymbolPictures& Installed();

    // Reads `file`; a missing, unreadable or foreign file gives no pictures. A symbol whose
    // lines are not 20 of 20 characters is left out.
    explicit TSymbolPictures(const QString& file);

    bool IsEmpty() const { return Pictures_.empty(); }

    // The picture of the symbol the two characters name, 20 by 20 pixels: the table "/" or
    // "\", or an overlay character drawn on the alternate table's symbol. A null image when
    // the file has none.
    QImage Picture(char table, char code) const;

    // The picture as HTML for a tooltip or a label (an <img> of PNG data), or an empty text.
    QString PictureHtml(char table, char code, int size = 40) const;

  private:
    std::map<std::pair<char, char>, QImage> Pictures_; // by table ('/', '\\', '#') and code
};

} // namespace vormel
