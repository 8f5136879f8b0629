<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</context>
</TS>
