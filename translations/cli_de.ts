<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Vormelctl</name>
    <message>
        <source>%1 &apos;%2&apos;: %3</source>
        <translation>%1 „%2“: %3</translation>
    </message>
    <message>
        <source>%1; no backup kept</source>
        <extracomment>%1 says what was kept: &quot;the dump is in config.qcf&quot;</extracomment>
        <translation>%1; keine Sicherung angelegt</translation>
    </message>
    <message>
        <source>%1; its backup is %2</source>
        <extracomment>%1 says what was kept: &quot;the dump is in config.qcf&quot;; %2 is the backup&apos;s path</extracomment>
        <translation>%1; die Sicherung ist %2</translation>
    </message>
    <message>
        <source>No tracker answered the hello on %1: is it switched on, and is its cable in this port?</source>
        <translation>Auf %1 hat kein Tracker auf das Hallo geantwortet: Ist er eingeschaltet, und steckt sein Kabel in diesem Port?</translation>
    </message>
    <message>
        <source>address %1: %2 -&gt; %3</source>
        <translation>Adresse %1: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>length: %1 -&gt; %2 bytes</source>
        <translation>Länge: %1 -&gt; %2 Bytes</translation>
    </message>
    <message>
        <source>holds %1 address (0 to %2); the rest reads as 0</source>
        <translation>enthält %1 Adresse (0 bis %2); der Rest wird als 0 gelesen</translation>
    </message>
    <message>
        <source>holds %1 addresses (0 to %2); the rest reads as 0</source>
        <translation>enthält %1 Adressen (0 bis %2); der Rest wird als 0 gelesen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not of the form Name=value</source>
        <translation>„%1“ hat nicht die Form Name=Wert</translation>
    </message>
    <message>
        <source>unknown member &apos;%1&apos;; the settings are %2</source>
        <translation>unbekannte Einstellung „%1“; die Einstellungen sind %2</translation>
    </message>
    <message>
        <source>unknown member &apos;%1&apos;; did you mean %2?</source>
        <translation>unbekannte Einstellung „%1“; meinten Sie %2?</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>%1=%2: %1 takes %3</source>
        <translation>%1=%2: %1 erwartet %3</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>--course takes whole degrees from %1 to %2</source>
        <translation>--course erwartet ganze Grad von %1 bis %2</translation>
    </message>
    <message>
        <source>--speed takes whole km/h from %1 to %2</source>
        <translation>--speed erwartet ganze km/h von %1 bis %2</translation>
    </message>
    <message>
        <source>--altitude takes whole metres from %1 to %2</source>
        <translation>--altitude erwartet ganze Meter von %1 bis %2</translation>
    </message>
    <message>
        <source>--at takes LAT,LON in degrees, north and east positive (-90..90,-180..180), e.g. --at 48.137,-11.575</source>
        <translation>--at erwartet LAT,LON in Grad, Nord und Ost positiv (-90..90,-180..180), z. B. --at 48.137,-11.575</translation>
    </message>
    <message>
        <source>position %1,%2, course %3, speed %4 km/h and altitude %5 m are samples; the tracker sends its GPS&apos;s (--at, --course, --speed, --altitude)</source>
        <translation>Position %1,%2, Kurs %3, Geschwindigkeit %4 km/h und Höhe %5 m sind Beispielwerte; der Tracker sendet die Werte seines GPS (--at, --course, --speed, --altitude)</translation>
    </message>
    <message>
        <source>%1 is stored at address %2, beyond the tracker&apos;s memory (addresses 0 to %3); nothing was stored</source>
        <translation>%1 liegt an Adresse %2, außerhalb des Speichers des Trackers (Adressen 0 bis %3); nichts wurde gespeichert</translation>
    </message>
    <message>
        <source>%1 is stored at addresses %2 to %3, beyond the tracker&apos;s memory (addresses 0 to %4); nothing was stored</source>
        <translation>%1 liegt an den Adressen %2 bis %3, außerhalb des Speichers des Trackers (Adressen 0 bis %4); nichts wurde gespeichert</translation>
    </message>
    <message>
        <source>%1 or %2 (or %3)</source>
        <extracomment>%1 and %2 are the flag words yes and no; %3 the other words taken, &quot;true/false, on/off&quot;</extracomment>
        <translation>%1 oder %2 (oder %3)</translation>
    </message>
    <message>
        <source>The symbol: %1</source>
        <translation>Das Symbol: %1</translation>
    </message>
    <message>
        <source>holds more than 1 MiB, so no settings text</source>
        <translation>enthält mehr als 1 MiB, ist also kein Einstellungstext</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>line %1: %2 given twice</source>
        <translation>Zeile %1: %2 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>is a directory, not a settings text</source>
        <translation>ist ein Verzeichnis, kein Einstellungstext</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Wird gelesen</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Wird geschrieben</translation>
    </message>
    <message>
        <source>the Read is kept in %1</source>
        <translation>das Gelesene liegt in %1</translation>
    </message>
    <message>
        <source>no backup of the Read kept: %1</source>
        <translation>keine Sicherung des Gelesenen angelegt: %1</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Wird geprüft</translation>
    </message>
    <message>
        <source>stored %1; the tracker did not answer the read-back</source>
        <translation>%1 gespeichert; der Tracker hat auf das Zurücklesen nicht geantwortet</translation>
    </message>
    <message>
        <source>stored %1; the read-back was interrupted, so it is not verified</source>
        <translation>%1 gespeichert; das Zurücklesen wurde unterbrochen, daher ist das Gespeicherte nicht geprüft</translation>
    </message>
    <message>
        <source>To verify it: %1</source>
        <translation>Zum Prüfen: %1</translation>
    </message>
    <message>
        <source>the tracker does not hold what was stored: %1 address differ</source>
        <translation>der Tracker enthält nicht, was gespeichert wurde: %1 Adresse weicht ab</translation>
    </message>
    <message>
        <source>the tracker does not hold what was stored: %1 addresses differ</source>
        <translation>der Tracker enthält nicht, was gespeichert wurde: %1 Adressen weichen ab</translation>
    </message>
    <message>
        <source>%1: stored %2, tracker holds %3</source>
        <translation>%1: gespeichert %2, der Tracker enthält %3</translation>
    </message>
    <message>
        <source>address %1: sent %2, read %3</source>
        <translation>Adresse %1: gesendet %2, gelesen %3</translation>
    </message>
    <message>
        <source>to store it again: %1</source>
        <translation>zum erneuten Speichern: %1</translation>
    </message>
    <message>
        <source>no backups kept yet in %1</source>
        <translation>noch keine Sicherungen in %1</translation>
    </message>
    <message>
        <source>FILE or --port PORT, not both</source>
        <translation>DATEI oder --port PORT, nicht beides</translation>
    </message>
    <message>
        <source>missing FILE or --port PORT</source>
        <translation>DATEI oder --port PORT fehlt</translation>
    </message>
    <message>
        <source>missing -o FILE</source>
        <translation>-o DATEI fehlt</translation>
    </message>
    <message>
        <source>%1: %2; give it as %1=N</source>
        <translation>%1: %2; geben Sie den Wert als %1=N an</translation>
    </message>
    <message>
        <source>tracker: identity %1, last address %2</source>
        <translation>Tracker: Kennung %1, letzte Adresse %2</translation>
    </message>
    <message>
        <source>no tracker</source>
        <translation>kein Tracker</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>no such device</source>
        <translation>kein solches Gerät</translation>
    </message>
    <message>
        <source>the system reports no serial ports</source>
        <translation>das System meldet keine seriellen Schnittstellen</translation>
    </message>
    <message>
        <source>DEVICE</source>
        <extracomment>column headings of the table of ports, in capitals</extracomment>
        <translation>GERÄT</translation>
    </message>
    <message>
        <source>BY-ID</source>
        <translation>BY-ID</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>BESCHREIBUNG</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>HELD BY</source>
        <translation>BELEGT VON</translation>
    </message>
    <message>
        <source>PROBE</source>
        <translation>ABFRAGE</translation>
    </message>
    <message>
        <source>not probed: in use</source>
        <translation>nicht abgefragt: belegt</translation>
    </message>
    <message>
        <source>the dump is in %1</source>
        <translation>der Dump liegt in %1</translation>
    </message>
    <message>
        <source>nothing to set</source>
        <translation>keine Einstellung angegeben</translation>
    </message>
    <message>
        <source>holds no settings; nothing to set</source>
        <translation>enthält keine Einstellungen; es gibt nichts zu ändern</translation>
    </message>
    <message>
        <source>the tracker&apos;s settings do not encode: %1: %2</source>
        <translation>die Einstellungen des Trackers lassen sich nicht kodieren: %1: %2</translation>
    </message>
    <message>
        <source>nothing changed: the tracker holds these values already</source>
        <translation>nichts geändert: der Tracker enthält diese Werte bereits</translation>
    </message>
    <message>
        <source>the tracker now reports addresses 0 to %1, not 0 to %2 as read; nothing was stored</source>
        <translation>der Tracker meldet jetzt die Adressen 0 bis %1, nicht 0 bis %2 wie beim Lesen; nichts wurde gespeichert</translation>
    </message>
    <message>
        <source>nothing changed: the settings read the same as before</source>
        <translation>nichts geändert: die Einstellungen lauten wie zuvor</translation>
    </message>
    <message>
        <source>no symbol&apos;s name holds all of the words given</source>
        <translation>kein Symbolname enthält alle angegebenen Wörter</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes, but the tracker&apos;s memory has %3 (addresses 0 to %4); nothing was stored</source>
        <translation>%1 enthält %2 Bytes, der Speicher des Trackers aber %3 (Adressen 0 bis %4); nichts wurde gespeichert</translation>
    </message>
    <message>
        <source>--discard-record takes no FILE</source>
        <translation>--discard-record erwartet keine DATEI</translation>
    </message>
    <message>
        <source>no record of an unfinished write is kept</source>
        <translation>keine Aufzeichnung eines nicht beendeten Schreibens vorhanden</translation>
    </message>
    <message>
        <source>the record of the unfinished write to %1 was dropped</source>
        <translation>die Aufzeichnung des nicht beendeten Schreibens auf %1 wurde verworfen</translation>
    </message>
    <message>
        <source>missing FILE</source>
        <translation>DATEI fehlt</translation>
    </message>
    <message>
        <source>the record of the write is kept, as nothing was read back</source>
        <translation>die Aufzeichnung des Schreibens bleibt erhalten, da nichts zurückgelesen wurde</translation>
    </message>
    <message>
        <source>%1 is stored in %2, not read back; no backup kept</source>
        <translation>%1 ist in %2 gespeichert, nicht zurückgelesen; keine Sicherung angelegt</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>0 bis %1</translation>
    </message>
    <message>
        <source>%1 is stored in %2 and read back alike</source>
        <translation>%1 ist in %2 gespeichert und stimmt beim Zurücklesen überein</translation>
    </message>
</context>
</TS>
