<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ErrorBrief</name>
    <message>
        <source>no reply at address %1</source>
        <translation>Adresse %1 ohne Antwort</translation>
    </message>
    <message>
        <source>address %1 unconfirmed</source>
        <translation>Adresse %1 unbestätigt</translation>
    </message>
    <message>
        <source>reads disagree</source>
        <translation>Lesungen uneinig</translation>
    </message>
    <message>
        <source>stray bytes</source>
        <translation>unerwartete Bytes</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>stored, not verified</source>
        <translation>gespeichert, ungeprüft</translation>
    </message>
    <message>
        <source>no such port</source>
        <translation>Port nicht gefunden</translation>
    </message>
    <message>
        <source>not a serial port</source>
        <translation>kein serieller Port</translation>
    </message>
    <message>
        <source>port access denied</source>
        <translation>kein Zugriff auf den Port</translation>
    </message>
    <message>
        <source>port in use</source>
        <translation>Port belegt</translation>
    </message>
    <message>
        <source>%1: no number</source>
        <translation>%1: keine Zahl</translation>
    </message>
    <message>
        <source>empty file</source>
        <translation>leere Datei</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>invalid file name</source>
        <translation>ungültiger Dateiname</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>zu viele Dateien offen</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>Datei zu groß</translation>
    </message>
</context>
<context>
    <name>FieldBoxes</name>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>The serial port the tracker is attached to: Read and Write open it. Any name can be typed.</source>
        <translation>Die serielle Schnittstelle, an der der Tracker hängt: Lesen und Schreiben öffnen sie. Jeder Name kann eingegeben werden.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Tracker dumps (*.qcf);;All files (*)</source>
        <translation>Tracker-Dumps (*.qcf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open a dump</source>
        <translation>Dump öffnen</translation>
    </message>
    <message>
        <source>Save the fields as a dump</source>
        <translation>Felder als Dump speichern</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>Reads and writes the configuration of an APRS position tracker over a serial line.
Right-click the window&apos;s background to open a dump or a backup (Ctrl+O) or save the fields as a dump (Ctrl+S).</source>
        <translation>Liest und schreibt die Konfiguration eines APRS-Positionstrackers über eine serielle Leitung.
Ein Rechtsklick auf den Hintergrund des Fensters öffnet einen Dump oder eine Sicherung (Strg+O) oder speichert die Felder als Dump (Strg+S).</translation>
    </message>
    <message>
        <source>A serial port for the port box (COM1, /dev/ttyUSB0), or a dump file (*.qcf) to open into the fields.</source>
        <translation>Eine serielle Schnittstelle für das Portfeld (COM1, /dev/ttyUSB0) oder eine Dump-Datei (*.qcf), die in die Felder geladen wird.</translation>
    </message>
    <message>
        <source>[PORT | FILE.qcf]</source>
        <translation>[PORT | DATEI.qcf]</translation>
    </message>
    <message>
        <source>Too many arguments: one port or one dump file.</source>
        <translation>Zu viele Argumente: ein Port oder eine Dump-Datei.</translation>
    </message>
    <message>
        <source>port-or-dump</source>
        <translation>port/dump</translation>
    </message>
</context>
<context>
    <name>RecordOffer</name>
    <message>
        <source>An earlier write to %1 did not end.</source>
        <translation>Ein früheres Schreiben auf %1 wurde nicht beendet.</translation>
    </message>
    <message>
        <source>An earlier write to %1, begun %2, did not end.</source>
        <translation>Ein früheres Schreiben auf %1, begonnen %2, wurde nicht beendet.</translation>
    </message>
    <message>
        <source>The tracker may hold a mix of old and new settings. The image that write stored (addresses 0 to %1) is kept in %2; it can be written now, and is read back to check it. The fields of the window stay as they are.</source>
        <translation>Der Tracker kann eine Mischung aus alten und neuen Einstellungen enthalten. Das Abbild, das jenes Schreiben gespeichert hat (Adressen 0 bis %1), liegt in %2; es kann jetzt geschrieben werden und wird zur Prüfung zurückgelesen. Die Felder des Fensters bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Write the recorded image now</source>
        <translation>Aufgezeichnetes Abbild jetzt schreiben</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>the recorded image holds %1 bytes, not the %2 of its record</source>
        <translation>das aufgezeichnete Abbild enthält %1 Bytes, nicht die %2 seiner Aufzeichnung</translation>
    </message>
    <message>
        <source>A write to another tracker (identity %1) on %2 did not end.</source>
        <extracomment>%1 is the identity, three numbers such as &quot;1 2 127&quot;; %2 the port.</extracomment>
        <translation>Ein Schreiben auf einen anderen Tracker (Kennung %1) an %2 wurde nicht beendet.</translation>
    </message>
    <message>
        <source>Its record is kept for that tracker, and its image is never written into this one (identity %1). To finish that write, connect that tracker again. “Discard” drops the record.</source>
        <translation>Seine Aufzeichnung bleibt für jenen Tracker erhalten, und ihr Abbild wird nie in diesen (Kennung %1) geschrieben. Um jenes Schreiben zu beenden, schließen Sie jenen Tracker wieder an. „Verwerfen“ löscht die Aufzeichnung.</translation>
    </message>
    <message>
        <source>With “Not now” the Write stores nothing.</source>
        <translation>Mit „Nicht jetzt“ speichert das Schreiben nichts.</translation>
    </message>
    <message>
        <source>The Read goes on either way.</source>
        <translation>Das Lesen geht in jedem Fall weiter.</translation>
    </message>
    <message>
        <source>An earlier write to %1 did not end; its record does not say to which tracker.</source>
        <translation>Ein früheres Schreiben auf %1 wurde nicht beendet; seine Aufzeichnung sagt nicht, auf welchen Tracker.</translation>
    </message>
    <message>
        <source>An earlier write to %1, begun %2, did not end; its record does not say to which tracker.</source>
        <translation>Ein früheres Schreiben auf %1, begonnen %2, wurde nicht beendet; seine Aufzeichnung sagt nicht, auf welchen Tracker.</translation>
    </message>
    <message>
        <source>Write it only if that write was to this tracker (identity %1).</source>
        <translation>Schreiben Sie es nur, wenn jenes Schreiben auf diesen Tracker (Kennung %1) ging.</translation>
    </message>
    <message>
        <source>a write to another tracker (identity %1) on %2 did not end; its record is kept, and nothing was stored</source>
        <extracomment>%1 is the identity, three numbers such as &quot;1 2 127&quot;; %2 the port.</extracomment>
        <translation>ein Schreiben auf einen anderen Tracker (Kennung %1) an %2 wurde nicht beendet; seine Aufzeichnung bleibt erhalten, und es wurde nichts gespeichert</translation>
    </message>
    <message>
        <source>Its image is never written into this tracker. Finish that write with its own tracker, or discard its record at the next Write.</source>
        <translation>Ihr Abbild wird nie in diesen Tracker geschrieben. Beenden Sie jenes Schreiben mit seinem eigenen Tracker, oder verwerfen Sie seine Aufzeichnung beim nächsten Schreiben.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Read failed: %1</source>
        <translation>Lesen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Write failed: %1</source>
        <translation>Schreiben fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>%1 (fast)</source>
        <translation>%1 (schnell)</translation>
    </message>
    <message>
        <source>Transfers: fast (reply-paced)</source>
        <translation>Übertragungen: schnell (im Takt der Antworten)</translation>
    </message>
    <message>
        <source>Transfers: paced by the fixed pauses</source>
        <translation>Übertragungen: im Takt der festen Pausen</translation>
    </message>
    <message>
        <source>Wrote %1 bytes to %2 at %3 — verified</source>
        <translation>%1 Bytes um %3 auf %2 geschrieben — geprüft</translation>
    </message>
    <message>
        <source>backup kept</source>
        <translation>Sicherung angelegt</translation>
    </message>
    <message>
        <source>no backup kept</source>
        <translation>keine Sicherung angelegt</translation>
    </message>
    <message>
        <source>Read %1 bytes from %2 at %3 — confirmed, %4</source>
        <translation>%1 Bytes um %3 von %2 gelesen — bestätigt, %4</translation>
    </message>
    <message>
        <source>Dump: %1</source>
        <translation>Dump: %1</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Sicherung: %1</translation>
    </message>
    <message>
        <source>No backup kept: %1</source>
        <translation>Keine Sicherung angelegt: %1</translation>
    </message>
    <message>
        <source>Opened %1 at %2</source>
        <translation>%1 um %2 geöffnet</translation>
    </message>
    <message>
        <source>Saved %1 bytes to %2 at %3</source>
        <translation>%1 Bytes um %3 in %2 gespeichert</translation>
    </message>
    <message>
        <source>Open failed: %1</source>
        <translation>Öffnen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Speichern fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Read failed: %1</source>
        <comment>brief</comment>
        <translation>Lesefehler: %1</translation>
    </message>
    <message>
        <source>Write failed: %1</source>
        <comment>brief</comment>
        <translation>Schreibfehler: %1</translation>
    </message>
    <message>
        <source>no tracker answered</source>
        <translation>kein Tracker antwortet</translation>
    </message>
    <message>
        <source>Wrote %1 — verified</source>
        <translation>Geschrieben %1 — geprüft</translation>
    </message>
    <message>
        <source>Wrote %1; 1 value stored otherwise</source>
        <translation>Geschrieben %1; 1 Wert anders</translation>
    </message>
    <message>
        <source>Wrote %1; %2 stored otherwise</source>
        <translation>Geschrieben %1; %2 Werte anders</translation>
    </message>
    <message>
        <source>Read %1 — confirmed</source>
        <translation>Gelesen %1 — bestätigt</translation>
    </message>
    <message>
        <source>Read %1 — confirmed, no backup</source>
        <translation>Gelesen %1 — ohne Sicherung</translation>
    </message>
    <message>
        <source>Write cancelled; nothing was sent</source>
        <translation>Schreiben abgebrochen; nichts wurde gesendet</translation>
    </message>
    <message>
        <source>Write cancelled; nothing was sent</source>
        <comment>brief</comment>
        <translation>Abgebrochen; nichts gesendet</translation>
    </message>
    <message>
        <source>Record of the earlier write to %1 discarded</source>
        <translation>Aufzeichnung des früheren Schreibens auf %1 verworfen</translation>
    </message>
    <message>
        <source>Record of the earlier write discarded</source>
        <translation>Frühere Aufzeichnung verworfen</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Wird gelesen…</translation>
    </message>
    <message>
        <source>Writing…</source>
        <translation>Wird geschrieben…</translation>
    </message>
    <message>
        <source>backup unchanged</source>
        <translation>Sicherung unverändert</translation>
    </message>
    <message>
        <source>Backup unchanged, it holds the same bytes: %1</source>
        <translation>Sicherung unverändert, sie enthält dieselben Bytes: %1</translation>
    </message>
    <message>
        <source>Opened %1 — %2</source>
        <translation>Geöffnet %1 — %2</translation>
    </message>
    <message>
        <source>Opened backup %1 at %2</source>
        <translation>Sicherung %1 um %2 geöffnet</translation>
    </message>
    <message>
        <source>Opened %1 — backup %2</source>
        <translation>%1 geöffnet: Sicherung %2</translation>
    </message>
    <message>
        <source>Saved %1 — %2</source>
        <translation>Gespeichert %1 — %2</translation>
    </message>
    <message>
        <source>Open failed: %1</source>
        <comment>brief</comment>
        <translation>Öffnungsfehler: %1</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <comment>brief</comment>
        <translation>Speicherfehler: %1</translation>
    </message>
</context>
<context>
    <name>StoredOtherwise</name>
    <message>
        <source>the first %1 characters</source>
        <translation>die ersten %1 Zeichen</translation>
    </message>
    <message>
        <source>stored as %1: %2</source>
        <translation>gespeichert als %1: %2</translation>
    </message>
    <message>
        <source>%1 stored as %2</source>
        <translation>%1 gespeichert als %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Call Sign</source>
        <translation>Rufz.</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>First digipeater fields only i.e. WIDE1-1</source>
        <translation>Nur das Feld des ersten Digipeaters, z. B. WIDE1-1</translation>
    </message>
    <message>
        <source>Proportional pathing rate</source>
        <translation>Proportionale Pfadrate</translation>
    </message>
    <message>
        <source>Symbol Table</source>
        <translation>Symboltabelle</translation>
    </message>
    <message>
        <source>Symbol Code</source>
        <translation>Symbolcode</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Beacon interval</source>
        <translation>Bakenintervall</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Beacon text interval</source>
        <translation>Bakentextintervall</translation>
    </message>
    <message>
        <source>frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>CSE/SPD</source>
        <translation>CSE/SPD</translation>
    </message>
    <message>
        <source>Tx delay</source>
        <translation>TX-Verz.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Smart Beaconing</source>
        <translation>Smart Beaconing</translation>
    </message>
    <message>
        <source>Low speed</source>
        <translation>Untere Geschw.</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>Obere Geschw.</translation>
    </message>
    <message>
        <source>Slow beacon rate</source>
        <translation>Langsame Rate</translation>
    </message>
    <message>
        <source>Fast beacon rate</source>
        <translation>Schnelle Rate</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>GPS config. string</source>
        <translation>GPS-Initstring</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Call Sign</source>
        <comment>spoken</comment>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>Tx delay</source>
        <comment>spoken</comment>
        <translation>Sendeverzögerung</translation>
    </message>
    <message>
        <source>Low speed</source>
        <comment>spoken</comment>
        <translation>Untere Geschwindigkeit</translation>
    </message>
    <message>
        <source>High Speed</source>
        <comment>spoken</comment>
        <translation>Obere Geschwindigkeit</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>GPS configuration string</source>
        <comment>spoken</comment>
        <translation>GPS-Initialisierungsstring</translation>
    </message>
</context>
<context>
    <name>TrackerCommands</name>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Confirming…</source>
        <translation>Wird bestätigt…</translation>
    </message>
    <message>
        <source>%1: stored “%2”, the tracker holds “%3”</source>
        <translation>%1: gespeichert „%2“, der Tracker enthält „%3“</translation>
    </message>
    <message>
        <source>address %1: sent %2, read %3</source>
        <translation>Adresse %1: gesendet %2, gelesen %3</translation>
    </message>
    <message>
        <source>the recorded image holds addresses 0 to %1, but the tracker&apos;s memory has addresses 0 to %2; nothing was stored</source>
        <translation>das aufgezeichnete Abbild umfasst die Adressen 0 bis %1, der Speicher des Trackers aber die Adressen 0 bis %2; nichts wurde gespeichert</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <source>stored 0 to %1, but the read-back failed: %2</source>
        <translation>Adressen 0 bis %1 gespeichert, aber das Zurücklesen schlug fehl: %2</translation>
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
        <source>The read-back that checks the stores was stopped; the next Read or Write offers to write the image again.</source>
        <translation>Das Zurücklesen, das das Gespeicherte prüft, wurde unterbrochen; beim nächsten Lesen oder Schreiben wird angeboten, das Abbild erneut zu schreiben.</translation>
    </message>
    <message>
        <source>1 address differs</source>
        <translation>1 Adresse weicht ab</translation>
    </message>
    <message>
        <source>%1 addresses differ</source>
        <translation>%1 Adressen anders</translation>
    </message>
    <message>
        <source>the settings in the window are of addresses 0 to %1, but the tracker now reports addresses 0 to %2; nothing was stored</source>
        <translation>die Einstellungen im Fenster gelten für die Adressen 0 bis %1, der Tracker meldet jetzt aber die Adressen 0 bis %2; es wurde nichts gespeichert</translation>
    </message>
    <message>
        <source>Read the tracker to take its settings and its range, then write again.</source>
        <translation>Lesen Sie den Tracker, um seine Einstellungen und seinen Bereich zu übernehmen, und schreiben Sie dann erneut.</translation>
    </message>
</context>
<context>
    <name>WriteQuestion</name>
    <message>
        <source>%1 “%2”: %3</source>
        <translation>%1 „%2“: %3</translation>
    </message>
    <message>
        <source>The settings to be written raise a warning. Write them to the tracker anyway?</source>
        <translation>Die zu schreibenden Einstellungen lösen eine Warnung aus. Trotzdem in den Tracker schreiben?</translation>
    </message>
    <message>
        <source>The settings to be written raise %1 warnings. Write them to the tracker anyway?</source>
        <translation>Die zu schreibenden Einstellungen lösen %1 Warnungen aus. Trotzdem in den Tracker schreiben?</translation>
    </message>
    <message>
        <source>Write anyway</source>
        <translation>Trotzdem schreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>vormel::TBackupMenu</name>
    <message>
        <source>Open &amp;backup</source>
        <translation>&amp;Sicherung öffnen</translation>
    </message>
    <message>
        <source>No backups yet</source>
        <translation>Noch keine Sicherungen</translation>
    </message>
    <message>
        <source>&amp;More…</source>
        <translation>&amp;Weitere…</translation>
    </message>
</context>
<context>
    <name>vormel::TForm1</name>
    <message>
        <source>No tracker answered the hello on %1: is it switched on, and is its cable in this port? “vormelctl ports --probe” lists the ports on which a tracker answers.</source>
        <translation>Auf %1 hat kein Tracker auf das Hallo geantwortet: Ist er eingeschaltet, und steckt sein Kabel in diesem Port? „vormelctl ports --probe“ listet die Ports, an denen ein Tracker antwortet.</translation>
    </message>
    <message>
        <source>&amp;Open dump…</source>
        <translation>Dump &amp;öffnen…</translation>
    </message>
    <message>
        <source>&amp;Save fields as dump…</source>
        <translation>Felder als Dump s&amp;peichern…</translation>
    </message>
    <message>
        <source>What&apos;s &amp;this?</source>
        <translation>Was ist &amp;das?</translation>
    </message>
    <message>
        <source>&amp;Fast transfers</source>
        <translation>Schnelle Ü&amp;bertragungen</translation>
    </message>
    <message>
        <source>No port given</source>
        <translation>Kein Port angegeben</translation>
    </message>
    <message>
        <source>Type the tracker&apos;s port into the port box (for example /dev/ttyUSB0) or choose one from its list.</source>
        <translation>Tragen Sie den Port des Trackers in das Portfeld ein (zum Beispiel /dev/ttyUSB0) oder wählen Sie einen aus seiner Liste.</translation>
    </message>
    <message>
        <source>The record was not discarded.</source>
        <translation>Die Aufzeichnung wurde nicht verworfen.</translation>
    </message>
    <message>
        <source>The value in “%1” is not a whole number. Correct it and try Write again.</source>
        <translation>Der Wert in „%1“ ist keine ganze Zahl. Korrigieren Sie ihn und klicken Sie erneut auf „Schreiben“.</translation>
    </message>
    <message>
        <source>The value in “%1” is not a whole number. Correct it and try Save again.</source>
        <translation>Der Wert in „%1“ ist keine ganze Zahl. Korrigieren Sie ihn und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>Replace the edited fields?</source>
        <translation>Die bearbeiteten Felder ersetzen?</translation>
    </message>
    <message>
        <source>The fields hold changes that were neither written to the tracker nor saved. Opening %1 replaces them.</source>
        <translation>Die Felder enthalten Änderungen, die weder in den Tracker geschrieben noch gespeichert wurden. Das Öffnen von %1 ersetzt sie.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Not opened: %1</source>
        <translation>Nicht geöffnet: %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Reads, and the hello and stores of a Write, go on as soon as the tracker has answered, instead of after the fixed pauses (stores keep them for a tracker known to need them)</source>
        <translation>Das Lesen sowie Hallo und Speichern eines Schreibens gehen weiter, sobald der Tracker geantwortet hat, statt nach den festen Pausen (beim Speichern bleiben sie für einen Tracker, der sie bekanntermaßen braucht)</translation>
    </message>
    <message>
        <source>Switched off and on</source>
        <translation>Aus- und eingeschaltet</translation>
    </message>
    <message>
        <source>Switch the tracker off and on, then press “%1” to go on.</source>
        <translation>Schalten Sie den Tracker aus und wieder ein und klicken Sie dann auf „%1“, um fortzufahren.</translation>
    </message>
</context>
<context>
    <name>vormel::TPreviewActions</name>
    <message>
        <source>&amp;What the tracker sends…</source>
        <translation>&amp;Was der Tracker sendet…</translation>
    </message>
    <message>
        <source>Choose s&amp;ymbol…</source>
        <translation>S&amp;ymbol wählen…</translation>
    </message>
</context>
<context>
    <name>vormel::TPreviewWindow</name>
    <message>
        <source>Position %1,%2, course %3, speed %4 km/h and altitude %5 m are samples; the tracker sends what its GPS gives.</source>
        <translation>Position %1,%2, Kurs %3, Geschwindigkeit %4 km/h und Höhe %5 m sind Beispielwerte; der Tracker sendet, was sein GPS liefert.</translation>
    </message>
    <message>
        <source>What the tracker sends</source>
        <translation>Was der Tracker sendet</translation>
    </message>
    <message>
        <source>Frames, airtime and SmartBeaconing</source>
        <translation>Rahmen, Sendezeit und SmartBeaconing</translation>
    </message>
    <message>
        <source>Symbol: %1</source>
        <translation>Symbol: %1</translation>
    </message>
    <message>
        <source>No frame: %1.
The fields give no image to send until every number converts.</source>
        <translation>Kein Rahmen: %1.
Die Felder ergeben kein Abbild zum Senden, solange nicht jede Zahl umgewandelt werden kann.</translation>
    </message>
    <message>
        <source>No chart: %1.</source>
        <translation>Kein Diagramm: %1.</translation>
    </message>
    <message>
        <source>Trackers on the channel</source>
        <translation>Tracker auf dem Kanal</translation>
    </message>
    <message>
        <source>How many trackers alike share the channel: the table shows their channel time an hour beside one tracker&apos;s</source>
        <translation>Wie viele gleiche Tracker sich den Kanal teilen: die Tabelle zeigt ihre Kanalzeit je Stunde neben der eines Trackers</translation>
    </message>
    <message>
        <source>&amp;Trackers on the channel:</source>
        <translation>&amp;Tracker auf dem Kanal:</translation>
    </message>
    <message>
        <source>Interval over speed</source>
        <translation>Intervall über der Geschwindigkeit</translation>
    </message>
    <message>
        <source>Distance between beacons over speed</source>
        <translation>Abstand zwischen Baken über der Geschwindigkeit</translation>
    </message>
    <message>
        <source>Chart view</source>
        <translation>Ansicht des Diagramms</translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation>&amp;Diagramm:</translation>
    </message>
    <message>
        <source>Symbol picture</source>
        <translation>Bild des Symbols</translation>
    </message>
</context>
<context>
    <name>vormel::TSmartBeaconingChart</name>
    <message>
        <source>SmartBeaconing chart</source>
        <translation>SmartBeaconing-Diagramm</translation>
    </message>
    <message>
        <source>The beacon interval in minutes over the speed in km/h</source>
        <translation>Das Bakenintervall in Minuten über der Geschwindigkeit in km/h</translation>
    </message>
    <message>
        <source>speed (km/h)</source>
        <translation>Geschwindigkeit (km/h)</translation>
    </message>
    <message>
        <source>interval (min)</source>
        <translation>Intervall (min)</translation>
    </message>
    <message>
        <source>slow rate %1 min</source>
        <translation>langsame Rate %1 min</translation>
    </message>
    <message>
        <source>fast rate %1 s</source>
        <translation>schnelle Rate %1 s</translation>
    </message>
    <message>
        <source>low %1 km/h</source>
        <translation>untere %1 km/h</translation>
    </message>
    <message>
        <source>high %1 km/h</source>
        <translation>obere %1 km/h</translation>
    </message>
    <message>
        <source>The distance between two beacons in km over the speed in km/h</source>
        <translation>Der Abstand zwischen zwei Baken in km über der Geschwindigkeit in km/h</translation>
    </message>
    <message>
        <source>distance (km)</source>
        <translation>Abstand (km)</translation>
    </message>
    <message>
        <source>every %1 km between the speeds</source>
        <translation>alle %1 km zwischen den Geschwindigkeiten</translation>
    </message>
</context>
<context>
    <name>vormel::TSymbolChooser</name>
    <message>
        <source>Choose symbol</source>
        <translation>Symbol wählen</translation>
    </message>
    <message>
        <source>Words of the name, e.g. fire truck</source>
        <translation>Wörter des (englischen) Namens, z. B. fire truck</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>A digit or letter drawn on a symbol of the alternate table; it takes the place of &quot;\&quot; in Symbol Table</source>
        <translation>Eine Ziffer oder ein Buchstabe, auf ein Symbol der alternativen Tabelle gezeichnet; sie steht an der Stelle von „\“ in der Symboltabelle</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>&amp;Overlay:</source>
        <translation>&amp;Overlay:</translation>
    </message>
</context>
</TS>
