<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Vormelctl</name>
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
        <translation>--at erwartet BREITE,LÄNGE in Grad, Nord und Ost positiv (-90..90,-180..180), z. B. --at 48.137,-11.575</translation>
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
        <source>%1 is stored in %2, not read back; no backup kept</source>
        <translation>%1 ist in %2 gespeichert, nicht zurückgelesen; keine Sicherung angelegt</translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation>Adressen 0 bis %1</translation>
    </message>
    <message>
        <source>%1 is stored in %2 and read back alike</source>
        <translation>%1 ist in %2 gespeichert und stimmt beim Zurücklesen überein</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos;: %3 (%4)</source>
        <translation>%1 „%2“: %3 (%4)</translation>
    </message>
    <message>
        <source>--trackers takes a whole number from 1 to %1</source>
        <translation>--trackers nimmt eine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>stored %1; the read-back failed: %2</source>
        <translation>%1 gespeichert; das Zurücklesen ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>unknown setting &apos;%1&apos;; the settings are %2</source>
        <translation>unbekannte Einstellung „%1“; die Einstellungen sind %2</translation>
    </message>
    <message>
        <source>unknown setting &apos;%1&apos;; did you mean %2?</source>
        <translation>unbekannte Einstellung „%1“; meinten Sie %2?</translation>
    </message>
    <message>
        <source>-o - puts the dump&apos;s bytes on standard output, which is a terminal; redirect it to a file or a pipe</source>
        <translation>-o - gibt die Bytes des Dumps auf die Standardausgabe, und die ist ein Terminal; leiten Sie sie in eine Datei oder eine Pipe um</translation>
    </message>
    <message>
        <source>the dump is on standard output</source>
        <translation>der Dump steht auf der Standardausgabe</translation>
    </message>
    <message>
        <source>-o takes a FILE here: the changes are printed on standard output</source>
        <translation>-o erwartet hier eine DATEI: die Änderungen stehen auf der Standardausgabe</translation>
    </message>
    <message>
        <source>%1 files, no warnings</source>
        <translation>%1 Dateien, keine Warnungen</translation>
    </message>
    <message>
        <source>%1 files, 1 warning in one of them</source>
        <translation>%1 Dateien, 1 Warnung in einer davon</translation>
    </message>
    <message>
        <source>%1 files, %2 warnings in %3 of them</source>
        <translation>%1 Dateien, %2 Warnungen in %3 davon</translation>
    </message>
    <message>
        <source>; %1 not checked</source>
        <translation>; %1 nicht geprüft</translation>
    </message>
    <message>
        <source>is a settings text (Name=value lines), not a dump; for its dump: vormelctl encode --from %1 -o FILE.qcf</source>
        <translation>ist ein Einstellungstext (Name=Wert-Zeilen), kein Dump; zu seinem Dump: vormelctl encode --from %1 -o DATEI.qcf</translation>
    </message>
    <message>
        <source>%1; backup unchanged: %2</source>
        <extracomment>%1 says what was kept: &quot;the dump is in config.qcf&quot;; %2 is the path of the newest backup of the tracker, which holds the same bytes</extracomment>
        <translation>%1; Sicherung unverändert: %2</translation>
    </message>
    <message>
        <source>Switch the tracker off and on, then run the command again with --tracker-restarted.</source>
        <translation>Schalten Sie den Tracker aus und wieder ein und rufen Sie den Befehl dann erneut mit --tracker-restarted auf.</translation>
    </message>
    <message>
        <source>probe interrupted; this port and those after it are not listed</source>
        <translation>Abfrage unterbrochen; dieser Port und die folgenden werden nicht aufgeführt</translation>
    </message>
    <message>
        <source>--json and -o - would both write to standard output; name a FILE with -o</source>
        <translation>--json und -o - würden beide auf die Standardausgabe schreiben; nennen Sie mit -o eine DATEI</translation>
    </message>
</context>
<context>
    <name>VormelctlHelp</name>
    <message>
        <source>print this help and exit</source>
        <translation>diese Hilfe ausgeben und beenden</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>die Version ausgeben und beenden</translation>
    </message>
    <message>
        <source>usage: vormelctl %1 [options]</source>
        <translation>Aufruf: vormelctl %1 [Optionen]</translation>
    </message>
    <message>
        <source>usage: vormelctl %1 [options] %2</source>
        <translation>Aufruf: vormelctl %1 [Optionen] %2</translation>
    </message>
    <message>
        <source>usage: vormelctl VERB [options] [ARGUMENTS]</source>
        <translation>Aufruf: vormelctl VERB [Optionen] [ARGUMENTE]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Reads, checks and writes the configuration of an APRS position tracker and the dump files
that hold it.</source>
        <translation>Liest, prüft und schreibt die Konfiguration eines APRS-Positionstrackers und die Dump-Dateien, die sie enthalten.</translation>
    </message>
    <message>
        <source>Verbs:</source>
        <translation>Verben:</translation>
    </message>
    <message>
        <source>&apos;vormelctl VERB --help&apos; tells all about a verb and its options, &apos;vormelctl help settings&apos;
about each setting.</source>
        <translation>Alles über ein Verb und seine Optionen sagt „vormelctl VERB --help“, über jede Einstellung „vormelctl help settings“.</translation>
    </message>
    <message>
        <source>PORT is a serial device: /dev/ttyUSB0, or ttyUSB0 for the device of that name in /dev,
or COM1 to COM9 for /dev/ttyS0 to /dev/ttyS8.</source>
        <translation>PORT ist eine serielle Schnittstelle: /dev/ttyUSB0, ttyUSB0 für das Gerät dieses Namens in /dev oder COM1 bis COM9 für /dev/ttyS0 bis /dev/ttyS8.</translation>
    </message>
    <message>
        <source>Settings (Name=value):</source>
        <translation>Einstellungen (Name=Wert):</translation>
    </message>
    <message>
        <source>Texts are UTF-8; names may be in any case;
flags take yes or no (or true/false, on/off, 1/0).</source>
        <translation>Texte sind UTF-8; Namen dürfen in beliebiger Groß- und Kleinschreibung stehen; Ja/Nein-Einstellungen nehmen yes oder no (oder true/false, on/off, 1/0).</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 failure, 2 usage error, 3 no tracker answered; diff and check:
0 nothing found, 1 differences or warnings found, 2 trouble.</source>
        <translation>Exit-Status: 0 Erfolg, 1 Fehlschlag, 2 Aufruffehler, 3 kein Tracker hat geantwortet; bei diff und check: 0 nichts gefunden, 1 Unterschiede oder Warnungen gefunden, 2 Probleme.</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>Wert fehlt nach „%1“</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>unerwarteter Wert nach „%1“</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>internal error: %1</source>
        <translation>interner Fehler: %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>--%1 given twice</source>
        <translation>--%1 zweimal angegeben</translation>
    </message>
    <message>
        <source>--%1 or --%2, not both</source>
        <translation>--%1 oder --%2, nicht beides</translation>
    </message>
    <message>
        <source>missing %1 and %2</source>
        <translation>%1 und %2 fehlen</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>too many arguments: &apos;%1&apos; is one more than %2 takes</source>
        <translation>zu viele Argumente: „%1“ ist eines mehr, als %2 nimmt</translation>
    </message>
    <message>
        <source>the port name is empty</source>
        <translation>der Portname ist leer</translation>
    </message>
    <message>
        <source>missing verb</source>
        <translation>Verb fehlt</translation>
    </message>
    <message>
        <source>help takes one verb</source>
        <translation>help nimmt ein einziges Verb</translation>
    </message>
    <message>
        <source>unknown verb &apos;%1&apos;</source>
        <translation>unbekanntes Verb „%1“</translation>
    </message>
    <message>
        <source>Settings (Name=value), each with the label the window shows beside it:</source>
        <translation>Einstellungen (Name=Wert), jede mit der Beschriftung, die das Fenster neben ihr zeigt:</translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;)</source>
        <translation>%1 („%2“)</translation>
    </message>
    <message>
        <source>Texts are UTF-8; flags take yes or no.</source>
        <translation>Texte sind UTF-8; Ja/Nein-Einstellungen nehmen yes oder no.</translation>
    </message>
    <message>
        <source>The symbol: %1</source>
        <translation>Das Symbol: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; tells more.</source>
        <translation>Mehr dazu zeigt „%1“.</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 failure, 2 usage error, 3 no tracker answered.</source>
        <translation>Exit-Status: 0 Erfolg, 1 Fehlschlag, 2 Aufruffehler, 3 kein Tracker hat geantwortet.</translation>
    </message>
    <message>
        <source>one JSON object: numbers as numbers, flags as true or false</source>
        <translation>ein JSON-Objekt: Zahlen als Zahlen, Ja/Nein-Einstellungen als true oder false</translation>
    </message>
    <message>
        <source>each setting&apos;s meaning, range and storage below its line</source>
        <translation>Bedeutung, Bereich und Speicherung jeder Einstellung unter ihrer Zeile</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>store every value as the window does, even one it cannot hold as given</source>
        <translation>jeden Wert wie das Fenster speichern, auch einen, der so nicht speicherbar ist</translation>
    </message>
    <message>
        <source>first the settings of FILE, Name=value lines as show prints them (- for stdin)</source>
        <translation>erst die Einstellungen aus DATEI, Name=Wert-Zeilen wie von show (- für stdin)</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>PORT</translation>
    </message>
    <message>
        <source>read the tracker on PORT (confirmed) instead of a file</source>
        <translation>statt einer Datei den Tracker an PORT lesen (bestätigt)</translation>
    </message>
    <message>
        <source>the warnings as one JSON object</source>
        <translation>die Warnungen als ein JSON-Objekt</translation>
    </message>
    <message>
        <source>take each reply as soon as it is in (the default)</source>
        <translation>jede Antwort annehmen, sobald sie da ist (Standard)</translation>
    </message>
    <message>
        <source>read at the window&apos;s fixed pace instead of the line&apos;s speed</source>
        <translation>im festen Takt des Fensters lesen statt im Tempo der Leitung</translation>
    </message>
    <message>
        <source>the differences as one JSON object</source>
        <translation>die Unterschiede als ein JSON-Objekt</translation>
    </message>
    <message>
        <source>take each reply as soon as it is in (the default): about 1.7 s</source>
        <translation>jede Antwort annehmen, sobald sie da ist (Standard): etwa 1,7 s</translation>
    </message>
    <message>
        <source>both reads at the window&apos;s fixed pace: about 13.5 s</source>
        <translation>beide Lesevorgänge im festen Takt des Fensters: etwa 13,5 s</translation>
    </message>
    <message>
        <source>read the range back, confirmed, and list what differs (the default)</source>
        <translation>den Bereich bestätigt zurücklesen und auflisten, was abweicht (Standard)</translation>
    </message>
    <message>
        <source>do not read the range back</source>
        <translation>den Bereich nicht zurücklesen</translation>
    </message>
    <message>
        <source>drop the record of an unfinished write to PORT instead of writing (no FILE)</source>
        <translation>nur die Aufzeichnung eines unfertigen Schreibens auf PORT verwerfen (ohne DATEI)</translation>
    </message>
    <message>
        <source>write the dump of the Read before the change to FILE, not config.qcf</source>
        <translation>den Dump des Lesens vor der Änderung in DATEI statt config.qcf schreiben</translation>
    </message>
    <message>
        <source>send the hello to each port nobody holds and mark where a tracker answers</source>
        <translation>jedem freien Port das Hallo senden und markieren, wo ein Tracker antwortet</translation>
    </message>
    <message>
        <source>the ports as one JSON object</source>
        <translation>die Ports als ein JSON-Objekt</translation>
    </message>
    <message>
        <source>the backups as one JSON object: path, size, time (UTC)</source>
        <translation>die Sicherungen als ein JSON-Objekt: Pfad, Größe, Zeit (UTC)</translation>
    </message>
    <message>
        <source>read the tracker on PORT (confirmed) instead of files</source>
        <translation>statt Dateien den Tracker an PORT lesen (bestätigt)</translation>
    </message>
    <message>
        <source>LAT,LON</source>
        <translation>BREITE,LÄNGE</translation>
    </message>
    <message>
        <source>the sample position in degrees, north and east positive (0,0)</source>
        <translation>die angenommene Position in Grad, Nord und Ost positiv (0,0)</translation>
    </message>
    <message>
        <source>DEGREES</source>
        <translation>GRAD</translation>
    </message>
    <message>
        <source>the sample course, 0 to 360 (90)</source>
        <translation>der angenommene Kurs, 0 bis 360 (90)</translation>
    </message>
    <message>
        <source>KMH</source>
        <translation>KMH</translation>
    </message>
    <message>
        <source>the sample speed in km/h, sent in knots (50)</source>
        <translation>die angenommene Geschwindigkeit in km/h, gesendet in Knoten (50)</translation>
    </message>
    <message>
        <source>METRES</source>
        <translation>METER</translation>
    </message>
    <message>
        <source>the sample altitude in metres, sent in feet (100)</source>
        <translation>die angenommene Höhe in Metern, gesendet in Fuß (100)</translation>
    </message>
    <message>
        <source>one JSON object a file; an array of them for several files</source>
        <translation>ein JSON-Objekt je Datei; bei mehreren Dateien ein Array davon</translation>
    </message>
    <message>
        <source>the symbols as one JSON object</source>
        <translation>die Symbole als ein JSON-Objekt</translation>
    </message>
    <message>
        <source>FILE...</source>
        <translation>DATEI...</translation>
    </message>
    <message>
        <source>print the settings held in a dump file</source>
        <translation>die Einstellungen einer Dump-Datei ausgeben</translation>
    </message>
    <message>
        <source>Prints the settings held in the dump FILE, one Name=value line each. A dump shorter than
128 bytes is noted on standard error; the addresses it does not hold read as 0. With
several files, each file&apos;s settings follow a line &apos;# FILE&apos;; --json gives one object
with a member for each file. The exit status is the worst of the files&apos;.</source>
        <translation>Gibt die Einstellungen aus, die der Dump DATEI enthält, eine Name=Wert-Zeile je Einstellung. Ein Dump, der kürzer als 128 Bytes ist, wird auf der Standardfehlerausgabe vermerkt; die Adressen, die er nicht enthält, gelten als 0. Bei mehreren Dateien folgen die Einstellungen jeder Datei auf eine Zeile „# DATEI“; --json gibt ein Objekt mit einem Eintrag je Datei. Der Exit-Status ist der schlechteste der Dateien.</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 failure, 2 usage error.</source>
        <translation>Exit-Status: 0 Erfolg, 1 Fehlschlag, 2 Aufruffehler.</translation>
    </message>
    <message>
        <source>[Name=value ...] -o FILE</source>
        <translation>[Name=Wert ...] -o DATEI</translation>
    </message>
    <message>
        <source>write a dump from the window&apos;s start values</source>
        <translation>einen Dump aus den Startwerten des Fensters schreiben</translation>
    </message>
    <message>
        <source>Writes the dump FILE from the window&apos;s start values with the named settings replaced:
first those of --from&apos;s file (show&apos;s output read back), then those of the arguments.
A value is everything after the first &apos;=&apos;, blanks included; a name may be in any
case; flags take yes/no, true/false, on/off or 1/0.</source>
        <translation>Schreibt den Dump DATEI aus den Startwerten des Fensters, die genannten Einstellungen ersetzt: zuerst die aus der Datei von --from (die Ausgabe von show, zurückgelesen), dann die der Argumente. Ein Wert ist alles nach dem ersten „=“, Leerzeichen eingeschlossen; ein Name darf in beliebiger Groß- und Kleinschreibung stehen; Ja/Nein-Einstellungen nehmen yes/no, true/false, on/off oder 1/0.</translation>
    </message>
    <message>
        <source>FILE... | --port PORT</source>
        <translation>DATEI... | --port PORT</translation>
    </message>
    <message>
        <source>warn about settings unfit for the air</source>
        <translation>vor sendeuntauglichen Einstellungen warnen</translation>
    </message>
    <message>
        <source>Exit status: 0 no warnings, 1 warnings, 2 trouble (a missing file, a usage error, a
port that fails), 3 no tracker answered.</source>
        <translation>Exit-Status: 0 keine Warnungen, 1 Warnungen, 2 Probleme (eine fehlende Datei, ein Aufruffehler, ein Port, der versagt), 3 kein Tracker hat geantwortet.</translation>
    </message>
    <message>
        <source>A.qcf B.qcf</source>
        <translation>A.qcf B.qcf</translation>
    </message>
    <message>
        <source>the settings that differ between two dumps</source>
        <translation>die unterschiedlichen Einstellungen zweier Dumps</translation>
    </message>
    <message>
        <source>Prints the settings that differ between the dumps A.qcf and B.qcf, the addresses of
differing bytes that no setting shows, and a difference in length.</source>
        <translation>Gibt die Einstellungen aus, in denen sich die Dumps A.qcf und B.qcf unterscheiden, die Adressen abweichender Bytes, die keine Einstellung zeigt, und einen Unterschied in der Länge.</translation>
    </message>
    <message>
        <source>A.qcf</source>
        <translation>A.qcf</translation>
    </message>
    <message>
        <source>B.qcf</source>
        <translation>B.qcf</translation>
    </message>
    <message>
        <source>Exit status: 0 no differences, 1 differences, 2 trouble (a missing file, a usage error).</source>
        <translation>Exit-Status: 0 keine Unterschiede, 1 Unterschiede, 2 Probleme (eine fehlende Datei, ein Aufruffehler).</translation>
    </message>
    <message>
        <source>list the kept backups, newest first</source>
        <translation>die angelegten Sicherungen auflisten, neueste zuerst</translation>
    </message>
    <message>
        <source>Lists the backups kept from earlier Reads, newest first, one path a line; with none,
says so on standard error.</source>
        <translation>Listet die Sicherungen auf, die frühere Lesevorgänge angelegt haben, die neueste zuerst, ein Pfad je Zeile; gibt es keine, sagt es das auf der Standardfehlerausgabe.</translation>
    </message>
    <message>
        <source>read the tracker into a dump file and print it</source>
        <translation>den Tracker in eine Dump-Datei lesen und ausgeben</translation>
    </message>
    <message>
        <source>Reads the tracker on PORT, confirmed: the whole range is read twice in one exchange and
counts only when both reads agree byte for byte and no byte beyond the replies was seen.
The dump goes to config.qcf (or FILE) with a backup, and the settings are printed as
show prints them. The place of the dump is checked before the port is opened.</source>
        <translation>Liest den Tracker an PORT bestätigt: Der ganze Bereich wird in einem Austausch zweimal gelesen und zählt nur, wenn beide Lesevorgänge Byte für Byte übereinstimmen und kein Byte über die Antworten hinaus zu sehen war. Der Dump kommt mit einer Sicherung nach config.qcf (oder DATEI), und die Einstellungen werden ausgegeben, wie show sie ausgibt. Der Ort des Dumps wird geprüft, bevor der Port geöffnet wird.</translation>
    </message>
    <message>
        <source>PORT FILE</source>
        <translation>PORT DATEI</translation>
    </message>
    <message>
        <source>store a dump file into the tracker</source>
        <translation>eine Dump-Datei in den Tracker speichern</translation>
    </message>
    <message>
        <source>PORT [--from FILE] Name=value ...</source>
        <translation>PORT [--from DATEI] Name=Wert ...</translation>
    </message>
    <message>
        <source>change settings in the tracker</source>
        <translation>Einstellungen im Tracker ändern</translation>
    </message>
    <message>
        <source>[DEVICE ...]</source>
        <translation>[GERÄT ...]</translation>
    </message>
    <message>
        <source>list the serial ports; --probe finds the trackers</source>
        <translation>die seriellen Ports auflisten; --probe findet die Tracker</translation>
    </message>
    <message>
        <source>Lists the serial ports the system has (or the DEVICEs named): device, stable by-id name,
description, USB vendor:product and the programs holding it. Nothing is sent to any port
without --probe; with it, each port nobody holds gets the hello, one at a time, and one
where a tracker answers is shown with its identity and last address and sent the end byte.</source>
        <translation>Listet die seriellen Schnittstellen des Systems auf (oder die als GERÄT genannten): Gerät, stabiler by-id-Name, Beschreibung, USB vendor:product und die Programme, die sie belegen. Ohne --probe wird an keinen Port etwas gesendet; mit --probe erhält jeder Port, den niemand belegt, das Hallo, einer nach dem anderen, und einer, an dem ein Tracker antwortet, wird mit dessen Kennung und letzter Adresse gezeigt und bekommt das Endbyte.</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 failure, 2 usage error, 3 --probe found no tracker.</source>
        <translation>Exit-Status: 0 Erfolg, 1 Fehlschlag, 2 Aufruffehler, 3 --probe hat keinen Tracker gefunden.</translation>
    </message>
    <message>
        <source>the frames the tracker sends, their airtime and SmartBeaconing</source>
        <translation>gesendete Rahmen, ihre Sendezeit und SmartBeaconing</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 failure (of any file), 2 usage error, 3 no tracker answered.</source>
        <translation>Exit-Status: 0 Erfolg, 1 Fehlschlag (bei irgendeiner Datei), 2 Aufruffehler, 3 kein Tracker hat geantwortet.</translation>
    </message>
    <message>
        <source>[WORD ...]</source>
        <translation>[WORT ...]</translation>
    </message>
    <message>
        <source>the APRS symbols by name</source>
        <translation>die APRS-Symbole mit Namen</translation>
    </message>
    <message>
        <source>Lists the APRS symbols: table, code and name, one a line; with WORDs, those whose name
holds every WORD (any case), or whose two characters are a WORD (&quot;/&gt;&quot;). The table
&quot;/&quot; is the primary one, &quot;\&quot; the alternate one; in place of &quot;\&quot; an overlay
character 0-9 or A-Z may stand, shown on the alternate table&apos;s symbol.</source>
        <translation>Listet die APRS-Symbole auf: Tabelle, Code und Name, eines je Zeile; mit WORT-Argumenten die, deren Name jedes WORT enthält (in beliebiger Schreibung) oder deren zwei Zeichen ein WORT sind („/&gt;“). Die Tabelle „/“ ist die primäre, „\“ die alternative; an Stelle von „\“ kann ein Overlay-Zeichen 0-9 oder A-Z stehen, gezeigt auf dem Symbol der alternativen Tabelle.</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 no symbol matches, 2 usage error.</source>
        <translation>Exit-Status: 0 Erfolg, 1 kein Symbol passt, 2 Aufruffehler.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>the channel time of N trackers alike on one channel, 1 to 1000 (1)</source>
        <translation>die Kanalzeit von N gleichen Trackern auf einem Kanal, 1 bis 1000 (1)</translation>
    </message>
    <message>
        <source>Prints what the tracker with the settings of each dump FILE (or of the tracker on PORT)
sends: each frame in the monitor form SOURCE&gt;DESTINATION,DIGIPEATER:INFORMATION, from
the memory&apos;s own address fields, with an APRS position report (course/speed and
altitude when they are on) and the beacon text as its comment; its bits on the air
(flags, addresses, control, PID, information, check sequence, stuffed bits) and its
airtime at 1200 bit/s with the Tx delay. The tracker puts the beacon text into every
n-th frame, n the BeaconTextInterval (0 and 1 are assumed to mean every frame), and
sends frame n of every n via the path and the others direct, n the PathingRate (an
assumed rule, counted the same way; 0 and 1 send every frame via the path). The
channel time counts the copies digipeaters send of a frame via the path, as many as
its hops (WIDE2-2: 2), each as long as the frame: at least what the channel carries;
with --trackers for a group of trackers alike. Position, course,
speed and altitude come from the tracker&apos;s GPS; the preview takes samples (standard
error says which). Then the symbol by name, SmartBeaconing at a handful of speeds with
the channel time an hour it costs, the beacon interval&apos;s cost where SmartBeaconing
does not set the pace, and the warnings of check. SmartBeaconing: the slow
rate below the low speed and standing still, the fast rate above the high speed, and
between them the fast rate times the high speed divided by the speed; beacons on a
turn are no setting of the tracker and left out. Several files are each headed by
their name.</source>
        <translation>Gibt aus, was der Tracker mit den Einstellungen jedes Dumps DATEI (oder des Trackers an PORT) sendet: jeden Rahmen in der Monitorform QUELLE&gt;ZIEL,DIGIPEATER:INFORMATION aus den Adressfeldern des Speichers selbst, mit einer APRS-Positionsmeldung (Kurs/Geschwindigkeit und Höhe, wenn sie eingeschaltet sind) und dem Bakentext als Kommentar; seine Bits auf dem Kanal (Flags, Adressen, Steuerfeld, PID, Information, Prüfsumme, Stopfbits) und seine Sendezeit bei 1200 bit/s mit der Sendeverzögerung. Der Tracker setzt den Bakentext in jeden n-ten Rahmen, n das BeaconTextInterval (angenommen ist, dass 0 und 1 jeden Rahmen bedeuten), und sendet Rahmen n von je n über den Pfad und die anderen direkt, n die PathingRate (eine angenommene Regel, ebenso gezählt; 0 und 1 senden jeden Rahmen über den Pfad). Die Kanalzeit zählt die Kopien, die Digipeater von einem Rahmen über den Pfad senden, so viele wie seine Sprünge (WIDE2-2: 2), jede so lang wie der Rahmen: mindestens das, was der Kanal trägt; mit --trackers für eine Gruppe gleicher Tracker. Position, Kurs, Geschwindigkeit und Höhe kommen vom GPS des Trackers; die Vorschau nimmt Werte an (die Standardfehlerausgabe sagt, welche). Dann das Symbol mit Namen, SmartBeaconing bei einer Handvoll Geschwindigkeiten mit der Kanalzeit je Stunde, die es kostet, die Kosten des Bakenintervalls, wo SmartBeaconing das Tempo nicht vorgibt, und die Warnungen von check. SmartBeaconing: die langsame Rate unterhalb der unteren Geschwindigkeit und im Stand, die schnelle Rate oberhalb der oberen Geschwindigkeit und dazwischen die schnelle Rate mal die obere Geschwindigkeit geteilt durch die Geschwindigkeit; Baken in Kurven sind keine Einstellung des Trackers und fehlen hier. Mehrere Dateien stehen jeweils unter ihrem Namen.</translation>
    </message>
    <message>
        <source>answer-paced stores, unless the tracker needs the fixed pauses</source>
        <translation>im Takt der Antworten speichern, außer der Tracker braucht die festen Pausen</translation>
    </message>
    <message>
        <source>hello, stores and read-back all at the window&apos;s fixed pace</source>
        <translation>Hallo, Speichern und Zurücklesen im festen Takt des Fensters</translation>
    </message>
    <message>
        <source>answer-paced stores too, unless the tracker needs fixed pauses</source>
        <translation>auch im Takt der Antworten speichern, außer der Tracker braucht feste Pausen</translation>
    </message>
    <message>
        <source>read and store at the window&apos;s fixed pace instead of the line&apos;s speed</source>
        <translation>im festen Takt des Fensters lesen und speichern statt im Tempo der Leitung</translation>
    </message>
    <message>
        <source>write even when no record of the write can be kept: a write cut off then goes unnoticed</source>
        <translation>auch dann schreiben, wenn keine Aufzeichnung des Schreibens angelegt werden kann: ein abgebrochenes Schreiben bleibt dann unbemerkt</translation>
    </message>
    <message>
        <source>store even when no record of the write can be kept: a write cut off then goes unnoticed</source>
        <translation>auch dann speichern, wenn keine Aufzeichnung des Schreibens angelegt werden kann: ein abgebrochenes Schreiben bleibt dann unbemerkt</translation>
    </message>
    <message>
        <source>Stores the dump FILE into the tracker on PORT, over the range the tracker reports, then
reads it back (confirmed) and lists every setting and address that differs. A dump whose
length is not that range is refused after the hello, before anything is stored.
The stores keep the fixed pauses, which every tracker takes, unless an answer-paced
write to a tracker of the same identity has verified before (or --fast asks for
it); answer-paced stores that read back otherwise are stored again at the fixed
pauses, and the tracker is remembered as needing them.
Each write is recorded until it ends: verified, or with --no-verify once every store
is sent. A verified write of the whole range ends the record of any earlier write to
the same tracker; --discard-record drops a record. A write that cannot keep its record
does not start, unless --no-record is given.</source>
        <translation>Speichert den Dump DATEI über den Bereich, den der Tracker meldet, in den Tracker an PORT, liest ihn dann (bestätigt) zurück und listet jede Einstellung und Adresse auf, die abweicht. Ein Dump, dessen Länge nicht diesem Bereich entspricht, wird nach dem Hallo abgewiesen, bevor etwas gespeichert wird. Gespeichert wird mit den festen Pausen, die jeder Tracker verträgt, außer ein Schreiben im Takt der Antworten auf einen Tracker derselben Kennung wurde schon einmal bestätigt (oder --fast verlangt es); was nach dem Speichern im Takt der Antworten abweicht, wird mit den festen Pausen erneut gespeichert, und für den Tracker wird vermerkt, dass er sie braucht. Jedes Schreiben wird aufgezeichnet, bis es endet: geprüft, oder mit --no-verify, sobald jede Speicheranfrage gesendet ist. Ein geprüftes Schreiben des ganzen Bereichs beendet die Aufzeichnung jedes früheren Schreibens auf denselben Tracker; --discard-record verwirft eine Aufzeichnung. Ein Schreiben, das seine Aufzeichnung nicht anlegen kann, beginnt nicht, außer mit --no-record.</translation>
    </message>
    <message>
        <source>Reads the tracker on PORT, confirmed (its dump and backup kept as by read), changes the
named settings, stores only the addresses whose bytes change and reads those back,
confirmed, to compare, all after one hello. Prints each setting whose stored value
changed, old -&gt; new. The stores keep the fixed pauses unless --fast asks otherwise.
--from FILE names settings as encode --from takes them; the arguments come after it.</source>
        <translation>Liest den Tracker an PORT bestätigt (sein Dump und seine Sicherung werden wie von read angelegt), ändert die genannten Einstellungen, speichert nur die Adressen, deren Bytes sich ändern, und liest diese zum Vergleich bestätigt zurück, alles nach einem Hallo. Gibt jede Einstellung aus, deren gespeicherter Wert sich geändert hat, alt -&gt; neu. Gespeichert wird mit den festen Pausen, außer --fast verlangt es anders. --from DATEI nennt Einstellungen, wie encode --from sie nimmt; die Argumente kommen danach.</translation>
    </message>
    <message>
        <source>the dump file to write (needed; - for stdout)</source>
        <translation>die zu schreibende Dump-Datei (erforderlich; - für die Standardausgabe)</translation>
    </message>
    <message>
        <source>write the dump to FILE instead of config.qcf (- for stdout)</source>
        <translation>den Dump statt nach config.qcf in DATEI schreiben (- für die Standardausgabe)</translation>
    </message>
    <message>
        <source>help [VERB | settings]</source>
        <translation>help [VERB | settings]</translation>
    </message>
    <message>
        <source>this help, a verb&apos;s, or each setting&apos;s</source>
        <translation>diese Hilfe, die eines Verbs oder die jeder Einstellung</translation>
    </message>
    <message>
        <source>Prints the help of vormelctl, of the VERB (as &apos;vormelctl VERB --help&apos; does)
or of each setting.</source>
        <translation>Gibt die Hilfe von vormelctl aus, die des VERBs (wie „vormelctl VERB --help“)
oder die jeder Einstellung.</translation>
    </message>
    <message>
        <source>usage: vormelctl %1</source>
        <translation>Aufruf: vormelctl %1</translation>
    </message>
    <message>
        <source>Warns about settings in the dump FILE, or in the tracker on PORT, that would put a bad
frame on the air: one line a warning. With --port the tracker&apos;s dump is not written; a
backup of the Read is kept. Several files are checked as show shows them: each under
a line &apos;# FILE&apos;, then one verdict line over them all, or one JSON object with a
member for each; the exit status is the worst of the files&apos;.</source>
        <translation>Warnt vor Einstellungen im Dump DATEI oder im Tracker an PORT, mit denen ein fehlerhafter Rahmen ausgesendet würde: eine Zeile je Warnung. Mit --port wird der Dump des Trackers nicht geschrieben; eine Sicherung des Lesens wird angelegt. Mehrere Dateien werden geprüft, wie show sie zeigt: jede unter einer Zeile „# DATEI“, dann eine Zeile mit dem Urteil über alle, oder ein JSON-Objekt mit einem Eintrag je Datei; der Exit-Status ist der schlechteste der Dateien.</translation>
    </message>
    <message>
        <source>the tracker was switched off and on after a cut-off write</source>
        <translation>der Tracker wurde nach einem abgebrochenen Schreiben aus- und wieder eingeschaltet</translation>
    </message>
    <message>
        <source>one JSON object: the settings as show gives them, the dump, the backup</source>
        <translation>ein JSON-Objekt: die Einstellungen, wie show sie angibt, der Dump, die Sicherung</translation>
    </message>
    <message>
        <source>one JSON object: the changes, the addresses stored, the verification, the dump</source>
        <translation>ein JSON-Objekt: die Änderungen, die gespeicherten Adressen, die Prüfung, der Dump</translation>
    </message>
</context>
</TS>
