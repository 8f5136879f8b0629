<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Settings</name>
    <message>
        <source>The station&apos;s call sign and SSID, e.g. N0CALL-7: the source address of every frame the tracker sends.
A call sign holds A–Z and 0–9, at most six, then &quot;-&quot; and an SSID of one or two digits.
Stored at addresses 7 to 13: six characters, then the SSID byte; a lower-case letter is stored in upper case.</source>
        <translation>Das Rufzeichen der Station mit SSID, z. B. N0CALL-7: die Absenderadresse jedes Rahmens, den der Tracker sendet.
Ein Rufzeichen besteht aus A–Z und 0–9, höchstens sechs Zeichen, dann „-“ und einer SSID aus einer oder zwei Ziffern.
Gespeichert an den Adressen 7 bis 13: sechs Zeichen, dann das SSID-Byte; ein Kleinbuchstabe wird als Großbuchstabe gespeichert.</translation>
    </message>
    <message>
        <source>The digipeater path of every frame, e.g. WIDE1-1: the digipeaters asked to repeat it. Only the first digipeater is kept.
The path holds one digipeater of up to seven characters A–Z, 0–9 and &quot;-&quot;, e.g. WIDE1-1.
Stored at addresses 14 to 20 as seven characters; a &quot;-&quot; is stored as a blank, and a longer path is cut.</source>
        <translation>Der Digipeater-Pfad jedes Rahmens, z. B. WIDE1-1: die Digipeater, die ihn wiederholen sollen. Nur der erste Digipeater wird behalten.
Der Pfad besteht aus einem Digipeater mit bis zu sieben Zeichen A–Z, 0–9 und „-“, z. B. WIDE1-1.
Gespeichert an den Adressen 14 bis 20 als sieben Zeichen; ein „-“ wird als Leerzeichen gespeichert, ein längerer Pfad wird abgeschnitten.</translation>
    </message>
    <message>
        <source>The APRS symbol table: &quot;/&quot; the primary, &quot;\&quot; the alternate, or an overlay character. With the symbol code it picks the icon maps show for the station.
The symbol table is one character.
Stored at address 30 as the code of the first character.</source>
        <translation>Die APRS-Symboltabelle: „/“ die primäre, „\“ die alternative oder ein Overlay-Zeichen. Mit dem Symbolcode wählt sie das Symbol, das Karten für die Station zeigen.
Die Symboltabelle ist ein Zeichen.
Gespeichert an Adresse 30 als Code des ersten Zeichens.</translation>
    </message>
    <message>
        <source>The APRS symbol code, e.g. &quot;&gt;&quot; for a car: with the symbol table it picks the icon maps show for the station.
The symbol code is one character.
Stored at address 31 as the code of the first character.</source>
        <translation>Der APRS-Symbolcode, z. B. „&gt;“ für ein Auto: Mit der Symboltabelle wählt er das Symbol, das Karten für die Station zeigen.
Der Symbolcode ist ein Zeichen.
Gespeichert an Adresse 31 als Code des ersten Zeichens.</translation>
    </message>
    <message>
        <source>The beacon text: the comment sent after the position in the frames that carry it (see Beacon text interval).
The beacon text holds 40 characters of Windows-1252, no control characters.
Stored at addresses 32 to 71; a longer text is cut.</source>
        <translation>Der Bakentext: der Kommentar, der in den Rahmen, die ihn tragen, nach der Position gesendet wird (siehe Bakentextintervall).
Der Bakentext fasst 40 Zeichen aus Windows-1252, keine Steuerzeichen.
Gespeichert an den Adressen 32 bis 71; ein längerer Text wird abgeschnitten.</translation>
    </message>
    <message>
        <source>The time between two position frames while SmartBeaconing does not set the pace.
0 to 255 minutes.
Stored at address 28 as one byte; a larger value is stored as the largest.</source>
        <translation>Die Zeit zwischen zwei Positionsrahmen, solange SmartBeaconing nicht den Takt vorgibt.
0 bis 255 Minuten.
Gespeichert an Adresse 28 als ein Byte; ein größerer Wert wird als der größte gespeichert.</translation>
    </message>
    <message>
        <source>How long the transmitter is keyed before a frame&apos;s data begins, so that the radio is sending when the data starts.
0 to 204 ms.
Stored at address 29 in whole steps (0.8 ms each): 10 ms is stored as 12 steps and reads back as 10 ms.</source>
        <translation>Sendeverzögerung (TX-Delay): wie lange der Sender getastet ist, bevor die Daten eines Rahmens beginnen, damit das Funkgerät sendet, wenn die Daten anfangen.
0 bis 204 ms.
Gespeichert an Adresse 29 in ganzen Schritten (je 0,8 ms): 10 ms werden als 12 Schritte gespeichert und als 10 ms zurückgelesen.</translation>
    </message>
    <message>
        <source>Proportional pathing: how the position frames share out between the path and going direct, so that digipeaters repeat only some of them.
0 to 5.
Stored at address 21 as one byte; a larger value is stored as the largest.</source>
        <translation>Proportional Pathing: wie sich die Positionsrahmen auf den Pfad und die direkte Aussendung verteilen, sodass Digipeater nur einen Teil davon wiederholen.
0 bis 5.
Gespeichert an Adresse 21 als ein Byte; ein größerer Wert wird als der größte gespeichert.</translation>
    </message>
    <message>
        <source>How often the beacon text goes out, counted in frames: the position reports the tracker sends; 10 sends the text with every tenth of them.
0 to 255 frames.
Stored at address 22 as one byte; a larger value is stored as the largest.</source>
        <translation>Wie oft der Bakentext ausgesendet wird, gezählt in Rahmen, den Positionsmeldungen des Trackers; 10 sendet den Text mit jeder zehnten davon.
0 bis 255 Rahmen.
Gespeichert an Adresse 22 als ein Byte; ein größerer Wert wird als der größte gespeichert.</translation>
    </message>
    <message>
        <source>SmartBeaconing: below this speed the tracker sends at the slow beacon rate.
0 to 472 km/h.
Stored at address 25 in whole knots (1.852 km/h each): 10 km/h is stored as 5 knots and reads back as 9 km/h.</source>
        <translation>SmartBeaconing: Unterhalb dieser Geschwindigkeit sendet der Tracker mit der langsamen Bakenrate.
0 bis 472 km/h.
Gespeichert an Adresse 25 in ganzen Knoten (je 1,852 km/h): 10 km/h werden als 5 Knoten gespeichert und als 9 km/h zurückgelesen.</translation>
    </message>
    <message>
        <source>SmartBeaconing: above this speed the tracker sends at the fast beacon rate; between the two speeds the rate follows the speed.
0 to 472 km/h.
Stored at address 26 in whole knots (1.852 km/h each): 10 km/h is stored as 5 knots and reads back as 9 km/h.</source>
        <translation>SmartBeaconing: Oberhalb dieser Geschwindigkeit sendet der Tracker mit der schnellen Bakenrate; zwischen den beiden Geschwindigkeiten folgt die Rate der Geschwindigkeit.
0 bis 472 km/h.
Gespeichert an Adresse 26 in ganzen Knoten (je 1,852 km/h): 10 km/h werden als 5 Knoten gespeichert und als 9 km/h zurückgelesen.</translation>
    </message>
    <message>
        <source>SmartBeaconing: the time between position frames below the low speed.
0 to 255 minutes.
Stored at address 24 as one byte; a larger value is stored as the largest.</source>
        <translation>SmartBeaconing: die Zeit zwischen Positionsrahmen unterhalb der unteren Geschwindigkeit.
0 bis 255 Minuten.
Gespeichert an Adresse 24 als ein Byte; ein größerer Wert wird als der größte gespeichert.</translation>
    </message>
    <message>
        <source>SmartBeaconing: the time between position frames above the high speed.
0 to 255 seconds.
Stored at address 23 as one byte; a larger value is stored as the largest.</source>
        <translation>SmartBeaconing: die Zeit zwischen Positionsrahmen oberhalb der oberen Geschwindigkeit.
0 bis 255 Sekunden.
Gespeichert an Adresse 23 als ein Byte; ein größerer Wert wird als der größte gespeichert.</translation>
    </message>
    <message>
        <source>The string the tracker sends to its GPS receiver to set it up. A backslash and a letter, such as \r, are stored as those two characters.
The GPS string holds 56 characters of Windows-1252, no control characters.
Stored at addresses 72 to 127; a longer text is cut.</source>
        <translation>Die Zeichenfolge, die der Tracker seinem GPS-Empfänger sendet, um ihn einzustellen. Ein Backslash und ein Buchstabe, etwa \r, werden als diese zwei Zeichen gespeichert.
Die GPS-Zeichenfolge fasst 56 Zeichen aus Windows-1252, keine Steuerzeichen.
Gespeichert an den Adressen 72 bis 127; ein längerer Text wird abgeschnitten.</translation>
    </message>
    <message>
        <source>Adds course and speed (ccc/sss) to every position frame.
Yes or no.
Stored at address 27, the report options byte, in bit 0; the other bits are kept.</source>
        <translation>Fügt jedem Positionsrahmen Kurs und Geschwindigkeit (ccc/sss) hinzu.
Ja oder nein.
Gespeichert an Adresse 27, dem Byte der Meldungsoptionen, in Bit 0; die übrigen Bits bleiben erhalten.</translation>
    </message>
    <message>
        <source>Adds the altitude (/A=aaaaaa) to every position frame.
Yes or no.
Stored at address 27, the report options byte, in bits 2 to 7; the other bits are kept.</source>
        <translation>Fügt jedem Positionsrahmen die Höhe (/A=aaaaaa) hinzu.
Ja oder nein.
Gespeichert an Adresse 27, dem Byte der Meldungsoptionen, in den Bits 2 bis 7; die übrigen Bits bleiben erhalten.</translation>
    </message>
    <message>
        <source>a call sign holds A–Z and 0–9, at most six, then &quot;-&quot; and an SSID of one or two digits</source>
        <translation>ein Rufzeichen besteht aus A–Z und 0–9, höchstens sechs Zeichen, dann „-“ und einer SSID aus einer oder zwei Ziffern</translation>
    </message>
    <message>
        <source>the path holds one digipeater of up to seven characters A–Z, 0–9 and &quot;-&quot;, e.g. WIDE1-1</source>
        <translation>der Pfad besteht aus einem Digipeater mit bis zu sieben Zeichen A–Z, 0–9 und „-“, z. B. WIDE1-1</translation>
    </message>
    <message>
        <source>the symbol table is one character</source>
        <translation>die Symboltabelle ist ein Zeichen</translation>
    </message>
    <message>
        <source>the symbol code is one character</source>
        <translation>der Symbolcode ist ein Zeichen</translation>
    </message>
    <message>
        <source>the beacon text holds 40 characters of Windows-1252, no control characters</source>
        <translation>der Bakentext fasst 40 Zeichen aus Windows-1252, keine Steuerzeichen</translation>
    </message>
    <message>
        <source>the tracker holds 0 to 255 minutes</source>
        <translation>der Tracker fasst 0 bis 255 Minuten</translation>
    </message>
    <message>
        <source>the tracker holds 0 to 204 ms</source>
        <translation>der Tracker fasst 0 bis 204 ms</translation>
    </message>
    <message>
        <source>the tracker holds 0 to 5</source>
        <translation>der Tracker fasst 0 bis 5</translation>
    </message>
    <message>
        <source>the tracker holds 0 to 255 frames</source>
        <translation>der Tracker fasst 0 bis 255 Rahmen</translation>
    </message>
    <message>
        <source>the tracker holds 0 to 472 km/h</source>
        <translation>der Tracker fasst 0 bis 472 km/h</translation>
    </message>
    <message>
        <source>the tracker holds 0 to 255 seconds</source>
        <translation>der Tracker fasst 0 bis 255 Sekunden</translation>
    </message>
    <message>
        <source>the GPS string holds 56 characters of Windows-1252, no control characters</source>
        <translation>die GPS-Zeichenfolge fasst 56 Zeichen aus Windows-1252, keine Steuerzeichen</translation>
    </message>
</context>
</TS>
