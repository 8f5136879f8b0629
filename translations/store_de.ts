<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Store</name>
    <message>
        <source>backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>every backup name of this second is taken: %1 and %2 numbered ones</source>
        <translation>alle Sicherungsnamen dieser Sekunde sind vergeben: %1 und %2 nummerierte Namen</translation>
    </message>
    <message>
        <source>Wait a second and read again, or clear out %1.</source>
        <translation>Warten Sie eine Sekunde und lesen Sie erneut, oder räumen Sie %1 auf.</translation>
    </message>
    <message>
        <source>backup failed</source>
        <translation>Sicherung fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1, not a dump file</source>
        <translation>%1, keine Dump-Datei</translation>
    </message>
    <message>
        <source>larger than 128 bytes, so no dump of the tracker&apos;s memory</source>
        <translation>größer als 128 Bytes und damit kein Dump des Speichers des Trackers</translation>
    </message>
    <message>
        <source>holds more than 128 bytes, so no dump of the tracker&apos;s memory</source>
        <translation>enthält mehr als 128 Bytes und ist damit kein Dump des Speichers des Trackers</translation>
    </message>
    <message>
        <source>is empty, not a dump file</source>
        <translation>ist leer, keine Dump-Datei</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>the record of the unfinished write to %1 is kept: %2; to finish that write: %3</source>
        <translation>die Aufzeichnung des nicht beendeten Schreibens auf %1 bleibt erhalten: %2; zum Abschließen jenes Schreibens: %3</translation>
    </message>
    <message>
        <source>the record of the unfinished write to %1 begun %2 is kept: %3; to finish that write: %4</source>
        <translation>die Aufzeichnung des nicht beendeten Schreibens auf %1, begonnen %2, bleibt erhalten: %3; zum Abschließen jenes Schreibens: %4</translation>
    </message>
    <message>
        <source>the record of the write was not removed: %1: %2</source>
        <translation>die Aufzeichnung des Schreibens wurde nicht entfernt: %1: %2</translation>
    </message>
    <message>
        <source>An earlier write to %1 did not end; the tracker may hold a mix of old and new settings</source>
        <translation>Ein früheres Schreiben auf %1 wurde nicht beendet; der Tracker kann eine Mischung aus alten und neuen Einstellungen enthalten</translation>
    </message>
    <message>
        <source>An earlier write to %1 did not end (begun %2); the tracker may hold a mix of old and new settings</source>
        <translation>Ein früheres Schreiben auf %1 wurde nicht beendet (begonnen %2); der Tracker kann eine Mischung aus alten und neuen Einstellungen enthalten</translation>
    </message>
    <message>
        <source>To finish it: %1 (or write the settings again)</source>
        <translation>Zum Abschließen: %1 (oder schreiben Sie die Einstellungen erneut)</translation>
    </message>
    <message>
        <source>this command stores only the settings it names</source>
        <translation>dieser Befehl speichert nur die Einstellungen, die er nennt</translation>
    </message>
    <message>
        <source>Write the settings again to finish it; to finish the earlier write: %1</source>
        <translation>Schreiben Sie die Einstellungen erneut, um es abzuschließen; zum Abschließen des früheren Schreibens: %1</translation>
    </message>
    <message>
        <source>Write the settings again to finish it</source>
        <translation>Schreiben Sie die Einstellungen erneut, um es abzuschließen</translation>
    </message>
    <message>
        <source>To finish the write: %1 (or write the settings again)</source>
        <translation>Zum Abschließen des Schreibens: %1 (oder schreiben Sie die Einstellungen erneut)</translation>
    </message>
    <message>
        <source>To finish the write once the line is back: %1 (or write the settings again)</source>
        <translation>Zum Abschließen des Schreibens, sobald die Leitung wieder steht: %1 (oder schreiben Sie die Einstellungen erneut)</translation>
    </message>
    <message>
        <source>it leads to %1, %2</source>
        <translation>der symbolische Link führt zu %1, %2</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the symbolic links lead round in a loop</source>
        <translation>die symbolischen Links führen im Kreis</translation>
    </message>
    <message>
        <source>%1, not a regular file; nothing is written there</source>
        <translation>%1, keine reguläre Datei; dort wird nichts geschrieben</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file is on a read-only file system</source>
        <translation>die Datei liegt auf einem schreibgeschützten Dateisystem</translation>
    </message>
    <message>
        <source>no permission to write the file</source>
        <translation>keine Berechtigung, die Datei zu schreiben</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>the folder is on a read-only file system</source>
        <translation>der Ordner liegt auf einem schreibgeschützten Dateisystem</translation>
    </message>
    <message>
        <source>no permission to make files in %1</source>
        <translation>keine Berechtigung, in %1 Dateien anzulegen</translation>
    </message>
    <message>
        <source>The program keeps its records and backups only in a folder that is the user&apos;s own and that no one else may write to.</source>
        <translation>Das Programm legt seine Aufzeichnungen und Sicherungen nur in einem Ordner ab, der dem Benutzer selbst gehört und in den niemand sonst schreiben darf.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link, not a folder</source>
        <translation>%1 ist ein symbolischer Link, kein Ordner</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 is not the user&apos;s own folder</source>
        <translation>%1 ist nicht der eigene Ordner des Benutzers</translation>
    </message>
    <message>
        <source>%1 may be written to by others</source>
        <translation>in %1 dürfen auch andere schreiben</translation>
    </message>
    <message>
        <source>No folder for %1: neither %2 nor HOME is set</source>
        <translation>Kein Ordner für %1: weder %2 noch HOME ist gesetzt</translation>
    </message>
    <message>
        <source>the write record</source>
        <translation>die Aufzeichnung des Schreibens</translation>
    </message>
    <message>
        <source>the stores&apos; pace</source>
        <translation>den Takt der Speichervorgänge</translation>
    </message>
    <message>
        <source>stores at the fixed pauses: the tracker (identity %1) is known to need them (%2)</source>
        <extracomment>%1 is the tracker&apos;s identity, three numbers such as &quot;1 2 127&quot;; %2 the file.</extracomment>
        <translation>speichert mit den festen Pausen: vom Tracker (Kennung %1) ist bekannt, dass er sie braucht (%2)</translation>
    </message>
    <message>
        <source>the answer-paced stores did not all take hold (addresses %1): stored them again at the fixed pauses; the tracker (identity %2) is remembered as needing the fixed pauses</source>
        <extracomment>%1 lists the addresses, such as &quot;3, 7 to 12, 40&quot;; %2 is the tracker&apos;s identity.</extracomment>
        <translation>die im Takt der Antworten gespeicherten Bytes sind nicht alle angekommen (Adressen %1): mit den festen Pausen erneut gespeichert; für den Tracker (Kennung %2) ist nun vermerkt, dass er die festen Pausen braucht</translation>
    </message>
    <message>
        <source>the answer-paced stores did not all take hold (addresses %1): stored them again at the fixed pauses; that the tracker (identity %2) needs them could not be remembered: %3</source>
        <translation>die im Takt der Antworten gespeicherten Bytes sind nicht alle angekommen (Adressen %1): mit den festen Pausen erneut gespeichert; dass der Tracker (Kennung %2) sie braucht, konnte nicht vermerkt werden: %3</translation>
    </message>
    <message>
        <source>the tracker&apos;s pace could not be remembered: %1</source>
        <translation>der Takt des Trackers konnte nicht vermerkt werden: %1</translation>
    </message>
    <message>
        <source>The record is what tells the next command that a write was cut off and how to finish it. Make room or mend the folder, then write again. To store without a record, accepting that risk: vormelctl write --no-record (or set --no-record).</source>
        <translation>Die Aufzeichnung sagt dem nächsten Befehl, dass ein Schreiben abgebrochen wurde und wie es abzuschließen ist. Schaffen Sie Platz oder beheben Sie das Problem mit dem Ordner und schreiben Sie dann erneut. Um ohne Aufzeichnung zu speichern und dieses Risiko in Kauf zu nehmen: vormelctl write --no-record (oder set --no-record).</translation>
    </message>
    <message>
        <source>a write to another tracker (identity %1) on %2 did not end; its record is kept for that tracker</source>
        <extracomment>%1 is the identity, three numbers such as &quot;1 2 127&quot;; %2 the port.</extracomment>
        <translation>ein Schreiben auf einen anderen Tracker (Kennung %1) an %2 wurde nicht beendet; seine Aufzeichnung bleibt für diesen Tracker erhalten</translation>
    </message>
    <message>
        <source>It is never finished into this tracker (identity %1). To finish it, connect that tracker again; to drop the record: %2</source>
        <translation>Es wird nie in diesen Tracker (Kennung %1) hinein abgeschlossen. Zum Abschließen schließen Sie jenen Tracker wieder an; zum Verwerfen der Aufzeichnung: %2</translation>
    </message>
    <message>
        <source>; the record does not say which tracker it was</source>
        <translation>; die Aufzeichnung sagt nicht, welcher Tracker es war</translation>
    </message>
    <message>
        <source>If it was this tracker, to finish it: %1 (or write the settings again)</source>
        <translation>Falls es dieser Tracker war, zum Abschließen: %1 (oder schreiben Sie die Einstellungen erneut)</translation>
    </message>
    <message>
        <source>no record of the write can be kept: neither XDG_STATE_HOME nor HOME is set; nothing was stored</source>
        <translation>keine Aufzeichnung des Schreibens möglich: weder XDG_STATE_HOME noch HOME ist gesetzt; es wurde nichts gespeichert</translation>
    </message>
    <message>
        <source>a write to another tracker (identity %1) on %2 did not end; its record is kept, and nothing was stored</source>
        <extracomment>%1 is the identity, three numbers such as &quot;1 2 127&quot;; %2 the port.</extracomment>
        <translation>ein Schreiben auf einen anderen Tracker (Kennung %1) an %2 wurde nicht beendet; seine Aufzeichnung bleibt erhalten, und es wurde nichts gespeichert</translation>
    </message>
    <message>
        <source>Its image is never written into this tracker. Finish that write with its own tracker, or drop its record (%1), or write without a record (--no-record).</source>
        <translation>Sein Abbild wird nie in diesen Tracker geschrieben. Schließen Sie jenes Schreiben mit seinem eigenen Tracker ab, verwerfen Sie seine Aufzeichnung (%1) oder schreiben Sie ohne Aufzeichnung (--no-record).</translation>
    </message>
    <message>
        <source>no record of the write can be kept: %1: %2; nothing was stored</source>
        <translation>keine Aufzeichnung des Schreibens möglich: %1: %2; es wurde nichts gespeichert</translation>
    </message>
    <message>
        <source>File size limit reached</source>
        <translation>Maximale Dateigröße erreicht</translation>
    </message>
</context>
</TS>
