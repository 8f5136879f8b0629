#pragma once
// What a screen reader is told of the window's controls beyond Qt's own: a list of the main
// window is named by its accessible name (Qt names it by its text on Linux, so the pathing-rate box
// was "3" and the port box its path), a "What's This?" popup is read as its text instead of an
// unnamed filler, and the main window says when it is busy with a command.

class QString;

namespace vormel {

// Installs the accessible interfaces above, once for the application.
void InstallAccessibleNames();

// Names the "What's This?" popup now shown for `text`, so that a screen reader reads it.
void NameWhatsThisPopup(const QString& text);

} // namespace vormel
