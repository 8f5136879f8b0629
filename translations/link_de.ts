<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Link</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A run of addresses, such as &quot;0 to 127&quot;.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>cannot make the stop pipe</source>
        <translation>die Pipe für das Anhalten kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Name the serial port the tracker is on, such as /dev/ttyUSB0 or COM1.</source>
        <translation>Geben Sie die serielle Schnittstelle an, an der der Tracker hängt, etwa /dev/ttyUSB0 oder COM1.</translation>
    </message>
    <message>
        <source>an earlier write left its store request for address %1 cut off; completed it first (sent %2)</source>
        <extracomment>%2 lists the bytes sent, such as &quot;0x11 0x4B&quot;.</extracomment>
        <translation>ein früheres Schreiben hat seine Speicheranfrage für Adresse %1 abgebrochen hinterlassen; sie wurde zuerst vervollständigt (gesendet: %2)</translation>
    </message>
    <message>
        <source>Its first hello was answered with the identity %1, this one with %2: another tracker, or a line that garbles its answers. Nothing of this exchange was kept; check the cable and run the command again.</source>
        <extracomment>%1 and %2 are the identities, three numbers each, such as &quot;1 2 127&quot;.</extracomment>
        <translation>Das erste Hallo des Befehls wurde mit der Kennung %1 beantwortet, dieses mit %2: ein anderer Tracker oder eine Leitung, die seine Antworten verfälscht. Nichts von diesem Austausch wurde behalten; prüfen Sie das Kabel und führen Sie den Befehl erneut aus.</translation>
    </message>
    <message>
        <source>No reply from the tracker at address %1</source>
        <translation>Keine Antwort des Trackers für Adresse %1</translation>
    </message>
    <message>
        <source>no port given: the port name is empty</source>
        <translation>kein Port angegeben: Der Portname ist leer</translation>
    </message>
    <message>
        <source>Incomplete identity from the tracker</source>
        <translation>Unvollständige Kennung vom Tracker</translation>
    </message>
    <message>
        <source>unexpected bytes from the tracker after the identity</source>
        <translation>unerwartete Bytes vom Tracker nach der Kennung</translation>
    </message>
    <message>
        <source>unexpected bytes from the tracker during the read</source>
        <translation>unerwartete Bytes vom Tracker während des Lesens</translation>
    </message>
    <message>
        <source>Every request has exactly one reply; a byte beyond that means replies may have slipped to the wrong addresses, so nothing read was kept. Check the cable, the adapter and what else talks on the line, then read again.</source>
        <translation>Jede Anfrage hat genau eine Antwort; ein Byte darüber hinaus bedeutet, dass Antworten zu falschen Adressen verrutscht sein können, daher wurde nichts Gelesenes behalten. Prüfen Sie das Kabel, den Adapter und was sonst auf der Leitung sendet, und lesen Sie dann erneut.</translation>
    </message>
    <message>
        <source>the tracker&apos;s identity changed during the command</source>
        <translation>die Kennung des Trackers hat sich während des Befehls geändert</translation>
    </message>
    <message>
        <source>reads of the tracker do not agree at address %1</source>
        <extracomment>%1 lists the addresses, such as &quot;3, 7 to 12, 40&quot;.</extracomment>
        <translation>die Lesevorgänge des Trackers stimmen bei Adresse %1 nicht überein</translation>
    </message>
    <message>
        <source>reads of the tracker do not agree at addresses %1</source>
        <translation>die Lesevorgänge des Trackers stimmen bei den Adressen %1 nicht überein</translation>
    </message>
    <message>
        <source>%1 whole reads were made and no two in a row agreed byte for byte, so nothing read was kept. Check the cable and the adapter, then read again.</source>
        <translation>Es wurden %1 vollständige Lesevorgänge gemacht, und keine zwei aufeinanderfolgenden stimmten Byte für Byte überein, daher wurde nichts Gelesenes behalten. Prüfen Sie das Kabel und den Adapter und lesen Sie dann erneut.</translation>
    </message>
    <message>
        <source>the tracker reports addresses 0 to %1 for the read-back, not 0 to %2 as stored</source>
        <translation>der Tracker meldet für das Zurücklesen die Adressen 0 bis %1, nicht 0 bis %2 wie beim Speichern</translation>
    </message>
    <message>
        <source>What was stored is not verified. Check that the same tracker is on the line, then write again.</source>
        <translation>Was gespeichert wurde, ist nicht geprüft. Prüfen Sie, ob derselbe Tracker an der Leitung hängt, und schreiben Sie dann erneut.</translation>
    </message>
    <message>
        <source>address %1 lies beyond the tracker&apos;s memory (addresses 0 to %2); nothing was stored</source>
        <translation>die Adresse %1 liegt außerhalb des Speichers des Trackers (Adressen 0 bis %2); nichts wurde gespeichert</translation>
    </message>
    <message>
        <source>Write interrupted: %1</source>
        <extracomment>%1 says how far the write got: &quot;stored addresses 0 to 39 of 0 to 127; ...&quot;.</extracomment>
        <translation>Schreiben unterbrochen: %1</translation>
    </message>
    <message>
        <source>stored nothing of addresses %1; the tracker&apos;s settings are unchanged</source>
        <translation>von den Adressen %1 nichts gespeichert; die Einstellungen des Trackers sind unverändert</translation>
    </message>
    <message>
        <source>stored addresses %1 of %1, but the end of the write was not confirmed</source>
        <translation>Adressen %1 von %1 gespeichert, aber das Ende des Schreibens wurde nicht bestätigt</translation>
    </message>
    <message>
        <source>stored addresses %1 of %2; the tracker now holds a mix of old and new settings</source>
        <extracomment>%1 are the addresses stored, %2 all the write was to store.</extracomment>
        <translation>Adressen %1 von %2 gespeichert; der Tracker enthält jetzt eine Mischung aus alten und neuen Einstellungen</translation>
    </message>
    <message>
        <source>the line failed before a store request of addresses %1 was sent; the tracker&apos;s settings are unchanged</source>
        <translation>die Leitung fiel aus, bevor eine Speicheranfrage der Adressen %1 gesendet wurde; die Einstellungen des Trackers sind unverändert</translation>
    </message>
    <message>
        <source>sent store requests for addresses %1 of %2 before the line failed; the tracker may now hold a mix of old and new settings</source>
        <extracomment>%1 are the addresses whose store requests were sent, %2 all the write was to store.</extracomment>
        <translation>Speicheranfragen für die Adressen %1 von %2 gesendet, bevor die Leitung ausfiel; der Tracker kann jetzt eine Mischung aus alten und neuen Einstellungen enthalten</translation>
    </message>
    <message>
        <source>Read interrupted; nothing was kept</source>
        <translation>Lesen unterbrochen; nichts wurde behalten</translation>
    </message>
    <message>
        <source>a device without line settings</source>
        <translation>ein Gerät ohne Leitungseinstellungen</translation>
    </message>
    <message>
        <source>Invalid port number (%1)</source>
        <translation>Ungültige Portnummer (%1)</translation>
    </message>
    <message>
        <source>Can&apos;t open device %1</source>
        <translation>Gerät %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Error writing dcb (%1), %2</source>
        <extracomment>%1 is the system&apos;s error number, %2 its text. The dcb holds the line settings.</extracomment>
        <translation>Fehler beim Schreiben des DCB (%1), %2</translation>
    </message>
    <message>
        <source>Write error (%1), %2</source>
        <extracomment>%1 is the system&apos;s error number, %2 its text.</extracomment>
        <translation>Schreibfehler (%1), %2</translation>
    </message>
    <message>
        <source>Read error (%1), %2</source>
        <extracomment>%1 is the system&apos;s error number, %2 its text.</extracomment>
        <translation>Lesefehler (%1), %2</translation>
    </message>
    <message>
        <source>No such device, and this computer shows no serial port: plug in the tracker&apos;s cable or adapter, then choose its port.</source>
        <translation>Kein solches Gerät, und dieser Computer zeigt keine serielle Schnittstelle: Stecken Sie das Kabel oder den Adapter des Trackers ein und wählen Sie dann seinen Port.</translation>
    </message>
    <message>
        <source>No such device. The serial ports of this computer: %1.</source>
        <extracomment>%1 lists the ports, such as &quot;/dev/ttyS0, /dev/ttyUSB0 (FT232R USB UART)&quot;.</extracomment>
        <translation>Kein solches Gerät. Die seriellen Schnittstellen dieses Computers: %1.</translation>
    </message>
    <message>
        <source>A name without a folder is a device in /dev: for the %1 in this folder, give ./%1.</source>
        <extracomment>%1 is the name as given, the name of a file in the working folder.</extracomment>
        <translation>Ein Name ohne Ordner ist ein Gerät in /dev: Für %1 in diesem Ordner geben Sie ./%1 an.</translation>
    </message>
    <message>
        <source>%1 is %2, not a serial device: choose the tracker&apos;s port.</source>
        <extracomment>%1 is the path, %2 what it is (&quot;a regular file&quot;, &quot;a directory&quot;, ...).</extracomment>
        <translation>%1 ist %2, kein serielles Gerät: Wählen Sie den Port des Trackers.</translation>
    </message>
    <message>
        <source>Permission denied: your user may not use %1. Add it to the %2 group (sudo usermod -aG %2 $USER), then log out and in again.</source>
        <extracomment>%1 is the device, %2 the group that may use it (usually &quot;dialout&quot;); the command in parentheses is typed as it stands.</extracomment>
        <translation>Zugriff verweigert: Ihr Benutzer darf %1 nicht verwenden. Fügen Sie ihn der Gruppe %2 hinzu (sudo usermod -aG %2 $USER), melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>Another program holds %1: close it, then try again.</source>
        <translation>Ein anderes Programm belegt %1: Schließen Sie es und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>%1 is held by %2: close that program, then try again.</source>
        <extracomment>%2 names the programs, such as &quot;minicom (pid 1234), screen (pid 40)&quot;.</extracomment>
        <translation>%1 ist von %2 belegt: Schließen Sie dieses Programm und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Can&apos;t perform this operation while port is open</source>
        <translation>Dieser Vorgang ist bei geöffnetem Port nicht möglich</translation>
    </message>
    <message>
        <source>an earlier write left its store request for address %1 cut off, and the tracker may still be in the middle of it; nothing was sent, as any byte could be stored or begin a store</source>
        <translation>ein früheres Schreiben hat seine Speicheranfrage für Adresse %1 abgebrochen hinterlassen, und der Tracker steckt womöglich noch mitten in ihr; es wurde nichts gesendet, da jedes Byte gespeichert werden oder ein Speichern beginnen könnte</translation>
    </message>
    <message>
        <source>Switch the tracker off and on, then run the command again, saying that the tracker was switched off and on.</source>
        <translation>Schalten Sie den Tracker aus und wieder ein und führen Sie den Befehl dann erneut aus, mit der Angabe, dass der Tracker aus- und wieder eingeschaltet wurde.</translation>
    </message>
    <message>
        <source>the store request for address %1 that an earlier write left cut off was not completed: the tracker was switched off and on</source>
        <translation>die Speicheranfrage für Adresse %1, die ein früheres Schreiben abgebrochen hinterlassen hat, wurde nicht vervollständigt: der Tracker wurde aus- und wieder eingeschaltet</translation>
    </message>
</context>
</TS>
