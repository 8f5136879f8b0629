<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AprsSymbol</name>
    <message>
        <source>police station</source>
        <translation>Polizeiwache</translation>
    </message>
    <message>
        <source>digipeater</source>
        <translation>Digipeater</translation>
    </message>
    <message>
        <source>phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>DX cluster</source>
        <translation>DX-Cluster</translation>
    </message>
    <message>
        <source>HF gateway</source>
        <translation>KW-Gateway</translation>
    </message>
    <message>
        <source>small aircraft</source>
        <translation>Kleinflugzeug</translation>
    </message>
    <message>
        <source>mobile satellite station</source>
        <translation>mobile Satellitenstation</translation>
    </message>
    <message>
        <source>wheelchair</source>
        <translation>Rollstuhl</translation>
    </message>
    <message>
        <source>snowmobile</source>
        <translation>Schneemobil</translation>
    </message>
    <message>
        <source>Red Cross</source>
        <translation>Rotes Kreuz</translation>
    </message>
    <message>
        <source>Boy Scouts</source>
        <translation>Pfadfinder</translation>
    </message>
    <message>
        <source>house</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>red dot</source>
        <translation>roter Punkt</translation>
    </message>
    <message>
        <source>circle (obsolete)</source>
        <translation>Kreis (veraltet)</translation>
    </message>
    <message>
        <source>fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>campground</source>
        <translation>Campingplatz</translation>
    </message>
    <message>
        <source>motorcycle</source>
        <translation>Motorrad</translation>
    </message>
    <message>
        <source>railroad engine</source>
        <translation>Lokomotive</translation>
    </message>
    <message>
        <source>car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>file server</source>
        <translation>Dateiserver</translation>
    </message>
    <message>
        <source>hurricane forecast position</source>
        <translation>vorhergesagte Position eines Hurrikans</translation>
    </message>
    <message>
        <source>aid station</source>
        <translation>Hilfsstation</translation>
    </message>
    <message>
        <source>BBS</source>
        <translation>Mailbox (BBS)</translation>
    </message>
    <message>
        <source>canoe</source>
        <translation>Kanu</translation>
    </message>
    <message>
        <source>eyeball (event)</source>
        <translation>Auge (Veranstaltung)</translation>
    </message>
    <message>
        <source>farm vehicle (tractor)</source>
        <translation>Landmaschine (Traktor)</translation>
    </message>
    <message>
        <source>grid square</source>
        <translation>Locator-Feld</translation>
    </message>
    <message>
        <source>hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>TCP/IP station</source>
        <translation>TCP/IP-Station</translation>
    </message>
    <message>
        <source>school</source>
        <translation>Schule</translation>
    </message>
    <message>
        <source>PC user</source>
        <translation>PC-Nutzer</translation>
    </message>
    <message>
        <source>MacAPRS</source>
        <translation>MacAPRS</translation>
    </message>
    <message>
        <source>NTS station</source>
        <translation>NTS-Station</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>Ballon</translation>
    </message>
    <message>
        <source>police</source>
        <translation>Polizei</translation>
    </message>
    <message>
        <source>recreational vehicle</source>
        <translation>Wohnmobil</translation>
    </message>
    <message>
        <source>space shuttle</source>
        <translation>Raumfähre</translation>
    </message>
    <message>
        <source>SSTV</source>
        <translation>SSTV</translation>
    </message>
    <message>
        <source>bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>ATV</source>
        <translation>ATV (Amateurfunkfernsehen)</translation>
    </message>
    <message>
        <source>weather service site</source>
        <translation>Wetterdienststelle</translation>
    </message>
    <message>
        <source>helicopter</source>
        <translation>Hubschrauber</translation>
    </message>
    <message>
        <source>sailing yacht</source>
        <translation>Segelyacht</translation>
    </message>
    <message>
        <source>WinAPRS</source>
        <translation>WinAPRS</translation>
    </message>
    <message>
        <source>person (jogger)</source>
        <translation>Person (Jogger)</translation>
    </message>
    <message>
        <source>triangle (DF station)</source>
        <translation>Dreieck (Peilstation)</translation>
    </message>
    <message>
        <source>post office</source>
        <translation>Postamt</translation>
    </message>
    <message>
        <source>large aircraft</source>
        <translation>Großflugzeug</translation>
    </message>
    <message>
        <source>weather station</source>
        <translation>Wetterstation</translation>
    </message>
    <message>
        <source>dish antenna</source>
        <translation>Parabolantenne</translation>
    </message>
    <message>
        <source>ambulance</source>
        <translation>Krankenwagen</translation>
    </message>
    <message>
        <source>bicycle</source>
        <translation>Fahrrad</translation>
    </message>
    <message>
        <source>incident command post</source>
        <translation>Einsatzleitung</translation>
    </message>
    <message>
        <source>fire station</source>
        <translation>Feuerwehrwache</translation>
    </message>
    <message>
        <source>horse</source>
        <translation>Pferd</translation>
    </message>
    <message>
        <source>fire truck</source>
        <translation>Feuerwehrauto</translation>
    </message>
    <message>
        <source>glider</source>
        <translation>Segelflugzeug</translation>
    </message>
    <message>
        <source>hospital</source>
        <translation>Krankenhaus</translation>
    </message>
    <message>
        <source>island (IOTA)</source>
        <translation>Insel (IOTA)</translation>
    </message>
    <message>
        <source>jeep</source>
        <translation>Jeep</translation>
    </message>
    <message>
        <source>truck</source>
        <translation>Lastwagen</translation>
    </message>
    <message>
        <source>laptop</source>
        <translation>Laptop</translation>
    </message>
    <message>
        <source>Mic-E repeater</source>
        <translation>Mic-E-Relais</translation>
    </message>
    <message>
        <source>node</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>emergency operations centre</source>
        <translation>Katastrophenschutzzentrale</translation>
    </message>
    <message>
        <source>dog (rover)</source>
        <translation>Hund</translation>
    </message>
    <message>
        <source>grid square above 128 m</source>
        <translation>Locator-Feld über 128 m</translation>
    </message>
    <message>
        <source>repeater</source>
        <translation>Relais</translation>
    </message>
    <message>
        <source>power boat</source>
        <translation>Motorboot</translation>
    </message>
    <message>
        <source>truck stop</source>
        <translation>Autohof</translation>
    </message>
    <message>
        <source>semi-trailer truck</source>
        <translation>Sattelzug</translation>
    </message>
    <message>
        <source>van</source>
        <translation>Transporter</translation>
    </message>
    <message>
        <source>water station</source>
        <translation>Wasserstelle</translation>
    </message>
    <message>
        <source>xAPRS (Unix)</source>
        <translation>xAPRS (Unix)</translation>
    </message>
    <message>
        <source>house with yagi</source>
        <translation>Haus mit Yagi-Antenne</translation>
    </message>
    <message>
        <source>emergency</source>
        <translation>Notfall</translation>
    </message>
    <message>
        <source>digipeater (green star)</source>
        <translation>Digipeater (grüner Stern)</translation>
    </message>
    <message>
        <source>bank or ATM</source>
        <translation>Bank oder Geldautomat</translation>
    </message>
    <message>
        <source>power plant</source>
        <translation>Kraftwerk</translation>
    </message>
    <message>
        <source>gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>crash site</source>
        <translation>Absturzstelle</translation>
    </message>
    <message>
        <source>cloudy</source>
        <translation>bewölkt</translation>
    </message>
    <message>
        <source>firenet</source>
        <translation>Firenet</translation>
    </message>
    <message>
        <source>church</source>
        <translation>Kirche</translation>
    </message>
    <message>
        <source>Girl Scouts</source>
        <translation>Pfadfinderinnen</translation>
    </message>
    <message>
        <source>house (HF)</source>
        <translation>Haus (KW)</translation>
    </message>
    <message>
        <source>ambiguous position (question mark)</source>
        <translation>ungenaue Position (Fragezeichen)</translation>
    </message>
    <message>
        <source>waypoint destination</source>
        <translation>Wegpunkt, Ziel</translation>
    </message>
    <message>
        <source>circle (IRLP, EchoLink, WIRES)</source>
        <translation>Kreis (IRLP, EchoLink, WIRES)</translation>
    </message>
    <message>
        <source>802.11 or other network node</source>
        <translation>802.11- oder anderer Netzknoten</translation>
    </message>
    <message>
        <source>gas station</source>
        <translation>Tankstelle</translation>
    </message>
    <message>
        <source>park or picnic area</source>
        <translation>Park oder Rastplatz</translation>
    </message>
    <message>
        <source>advisory (weather flag)</source>
        <translation>Warnhinweis (Wetterflagge)</translation>
    </message>
    <message>
        <source>railway (overlay)</source>
        <translation>Eisenbahn (Overlay)</translation>
    </message>
    <message>
        <source>car (overlay)</source>
        <translation>Auto (Overlay)</translation>
    </message>
    <message>
        <source>information kiosk</source>
        <translation>Informationsstand</translation>
    </message>
    <message>
        <source>hurricane or tropical storm</source>
        <translation>Hurrikan oder Tropensturm</translation>
    </message>
    <message>
        <source>box (DTMF, RFID)</source>
        <translation>Kasten (DTMF, RFID)</translation>
    </message>
    <message>
        <source>Coast Guard</source>
        <translation>Küstenwache</translation>
    </message>
    <message>
        <source>depot</source>
        <translation>Depot</translation>
    </message>
    <message>
        <source>smoke</source>
        <translation>Rauch</translation>
    </message>
    <message>
        <source>haze</source>
        <translation>Dunst</translation>
    </message>
    <message>
        <source>rain shower</source>
        <translation>Regenschauer</translation>
    </message>
    <message>
        <source>Kenwood radio</source>
        <translation>Kenwood-Funkgerät</translation>
    </message>
    <message>
        <source>lighthouse</source>
        <translation>Leuchtturm</translation>
    </message>
    <message>
        <source>MARS station</source>
        <translation>MARS-Station</translation>
    </message>
    <message>
        <source>navigation buoy</source>
        <translation>Fahrwassertonne</translation>
    </message>
    <message>
        <source>rocket or balloon (overlay)</source>
        <translation>Rakete oder Ballon (Overlay)</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>Parkplatz</translation>
    </message>
    <message>
        <source>earthquake</source>
        <translation>Erdbeben</translation>
    </message>
    <message>
        <source>restaurant</source>
        <translation>Restaurant</translation>
    </message>
    <message>
        <source>satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>thunderstorm</source>
        <translation>Gewitter</translation>
    </message>
    <message>
        <source>sunny</source>
        <translation>sonnig</translation>
    </message>
    <message>
        <source>VORTAC navigation aid</source>
        <translation>VORTAC-Funkfeuer</translation>
    </message>
    <message>
        <source>weather service site (overlay)</source>
        <translation>Wetterdienststelle (Overlay)</translation>
    </message>
    <message>
        <source>pharmacy</source>
        <translation>Apotheke</translation>
    </message>
    <message>
        <source>radios and devices</source>
        <translation>Funkgeräte und Geräte</translation>
    </message>
    <message>
        <source>wall cloud</source>
        <translation>Wallwolke</translation>
    </message>
    <message>
        <source>GPS symbol (overlay)</source>
        <translation>GPS-Symbol (Overlay)</translation>
    </message>
    <message>
        <source>aircraft (overlay)</source>
        <translation>Flugzeug (Overlay)</translation>
    </message>
    <message>
        <source>weather site (green digipeater)</source>
        <translation>Wetterstelle (grüner Digipeater)</translation>
    </message>
    <message>
        <source>rain</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>ARRL, ARES, WinLink</source>
        <translation>ARRL, ARES, WinLink</translation>
    </message>
    <message>
        <source>civil defence (RACES)</source>
        <translation>Zivilschutz (RACES)</translation>
    </message>
    <message>
        <source>DX spot</source>
        <translation>DX-Meldung</translation>
    </message>
    <message>
        <source>sleet</source>
        <translation>Schneeregen</translation>
    </message>
    <message>
        <source>funnel cloud</source>
        <translation>Trichterwolke</translation>
    </message>
    <message>
        <source>gale flags</source>
        <translation>Sturmflaggen</translation>
    </message>
    <message>
        <source>store or hamfest</source>
        <translation>Geschäft oder Amateurfunkmesse</translation>
    </message>
    <message>
        <source>point of interest (box)</source>
        <translation>interessanter Ort (Kasten)</translation>
    </message>
    <message>
        <source>work zone</source>
        <translation>Baustelle</translation>
    </message>
    <message>
        <source>special vehicle (SUV, 4x4)</source>
        <translation>Sonderfahrzeug (SUV, 4x4)</translation>
    </message>
    <message>
        <source>area</source>
        <translation>Gebiet</translation>
    </message>
    <message>
        <source>value sign</source>
        <translation>Wertschild</translation>
    </message>
    <message>
        <source>triangle (overlay)</source>
        <translation>Dreieck (Overlay)</translation>
    </message>
    <message>
        <source>small circle</source>
        <translation>kleiner Kreis</translation>
    </message>
    <message>
        <source>restrooms</source>
        <translation>Toiletten</translation>
    </message>
    <message>
        <source>ship or boat (overlay)</source>
        <translation>Schiff oder Boot (Overlay)</translation>
    </message>
    <message>
        <source>tornado</source>
        <translation>Tornado</translation>
    </message>
    <message>
        <source>truck (overlay)</source>
        <translation>Lastwagen (Overlay)</translation>
    </message>
    <message>
        <source>van (overlay)</source>
        <translation>Transporter (Overlay)</translation>
    </message>
    <message>
        <source>flooding</source>
        <translation>Hochwasser</translation>
    </message>
    <message>
        <source>wreck or obstruction</source>
        <translation>Wrack oder Hindernis</translation>
    </message>
    <message>
        <source>Skywarn</source>
        <translation>Skywarn</translation>
    </message>
    <message>
        <source>shelter (overlay)</source>
        <translation>Notunterkunft (Overlay)</translation>
    </message>
    <message>
        <source>ELT or EPIRB (emergency beacon)</source>
        <translation>ELT oder EPIRB (Notfunkbake)</translation>
    </message>
    <message>
        <source>volcanic eruption or lava</source>
        <translation>Vulkanausbruch oder Lava</translation>
    </message>
    <message>
        <source>WIDE1-1 fill-in digipeater</source>
        <translation>WIDE1-1-Lückenfüller-Digipeater</translation>
    </message>
    <message>
        <source>digipeater on an alternate frequency</source>
        <translation>Digipeater auf einer anderen Frequenz</translation>
    </message>
    <message>
        <source>digipeater on emergency power</source>
        <translation>Digipeater mit Notstrom</translation>
    </message>
    <message>
        <source>digipeater with IGate</source>
        <translation>Digipeater mit IGate</translation>
    </message>
    <message>
        <source>digipeater trapping long WIDEn-N paths</source>
        <translation>Digipeater, der lange WIDEn-N-Pfade abfängt</translation>
    </message>
    <message>
        <source>SSn-N digipeater</source>
        <translation>SSn-N-Digipeater</translation>
    </message>
    <message>
        <source>WIDEn-N digipeater with trapping</source>
        <translation>WIDEn-N-Digipeater mit Abfangen</translation>
    </message>
    <message>
        <source>experimental digipeater</source>
        <translation>Versuchs-Digipeater</translation>
    </message>
    <message>
        <source>emergency power</source>
        <translation>Notstrom</translation>
    </message>
    <message>
        <source>nuclear power plant</source>
        <translation>Kernkraftwerk</translation>
    </message>
    <message>
        <source>solar power plant</source>
        <translation>Solarkraftwerk</translation>
    </message>
    <message>
        <source>wind power plant</source>
        <translation>Windkraftanlage</translation>
    </message>
    <message>
        <source>TX IGate, two hops</source>
        <translation>sendendes IGate, zwei Sprünge</translation>
    </message>
    <message>
        <source>IGate</source>
        <translation>IGate</translation>
    </message>
    <message>
        <source>PSKmail node</source>
        <translation>PSKmail-Knoten</translation>
    </message>
    <message>
        <source>RX-only IGate</source>
        <translation>nur empfangendes IGate</translation>
    </message>
    <message>
        <source>TX IGate, one hop</source>
        <translation>sendendes IGate, ein Sprung</translation>
    </message>
    <message>
        <source>WIRES-X node</source>
        <translation>WIRES-X-Knoten</translation>
    </message>
    <message>
        <source>car crash site</source>
        <translation>Autounfall</translation>
    </message>
    <message>
        <source>hazardous incident</source>
        <translation>Gefahrstoffunfall</translation>
    </message>
    <message>
        <source>multi-vehicle crash site</source>
        <translation>Massenkarambolage</translation>
    </message>
    <message>
        <source>truck wreck</source>
        <translation>Lkw-Unfall</translation>
    </message>
    <message>
        <source>house off grid (battery)</source>
        <translation>Haus ohne Netz (Batterie)</translation>
    </message>
    <message>
        <source>house on emergency power</source>
        <translation>Haus mit Notstrom</translation>
    </message>
    <message>
        <source>house, operator present</source>
        <translation>Haus, Funker anwesend</translation>
    </message>
    <message>
        <source>house on solar power</source>
        <translation>Haus mit Solarstrom</translation>
    </message>
    <message>
        <source>house on wind power</source>
        <translation>Haus mit Windstrom</translation>
    </message>
    <message>
        <source>AllStar node</source>
        <translation>AllStar-Knoten</translation>
    </message>
    <message>
        <source>EchoLink node</source>
        <translation>EchoLink-Knoten</translation>
    </message>
    <message>
        <source>IRLP repeater</source>
        <translation>IRLP-Relais</translation>
    </message>
    <message>
        <source>staging area</source>
        <translation>Bereitstellungsraum</translation>
    </message>
    <message>
        <source>EchoLink and IRLP node</source>
        <translation>EchoLink- und IRLP-Knoten</translation>
    </message>
    <message>
        <source>WIRES node</source>
        <translation>WIRES-Knoten</translation>
    </message>
    <message>
        <source>Field Day</source>
        <translation>Fieldday</translation>
    </message>
    <message>
        <source>Islands on the Air (IOTA)</source>
        <translation>Islands on the Air (IOTA), Inseln</translation>
    </message>
    <message>
        <source>Summits on the Air (SOTA)</source>
        <translation>Summits on the Air (SOTA), Gipfel</translation>
    </message>
    <message>
        <source>WOTA</source>
        <translation>WOTA</translation>
    </message>
    <message>
        <source>tram or trolley</source>
        <translation>Straßenbahn</translation>
    </message>
    <message>
        <source>commuter train</source>
        <translation>Nahverkehrszug</translation>
    </message>
    <message>
        <source>freight train</source>
        <translation>Güterzug</translation>
    </message>
    <message>
        <source>high-speed train</source>
        <translation>Hochgeschwindigkeitszug</translation>
    </message>
    <message>
        <source>monorail</source>
        <translation>Einschienenbahn</translation>
    </message>
    <message>
        <source>passenger train</source>
        <translation>Personenzug</translation>
    </message>
    <message>
        <source>steam train</source>
        <translation>Dampfzug</translation>
    </message>
    <message>
        <source>railway station</source>
        <translation>Bahnhof</translation>
    </message>
    <message>
        <source>subway</source>
        <translation>U-Bahn</translation>
    </message>
    <message>
        <source>methane hazard</source>
        <translation>Methangefahr</translation>
    </message>
    <message>
        <source>radiation detector</source>
        <translation>Strahlungsmessgerät</translation>
    </message>
    <message>
        <source>hazardous waste</source>
        <translation>Sondermüll</translation>
    </message>
    <message>
        <source>skull and crossbones</source>
        <translation>Totenkopf</translation>
    </message>
    <message>
        <source>Alinco radio</source>
        <translation>Alinco-Funkgerät</translation>
    </message>
    <message>
        <source>Byonics device</source>
        <translation>Byonics-Gerät</translation>
    </message>
    <message>
        <source>Icom radio</source>
        <translation>Icom-Funkgerät</translation>
    </message>
    <message>
        <source>Yaesu radio</source>
        <translation>Yaesu-Funkgerät</translation>
    </message>
    <message>
        <source>baby on board</source>
        <translation>Baby an Bord</translation>
    </message>
    <message>
        <source>hiker</source>
        <translation>Wanderer</translation>
    </message>
    <message>
        <source>runner</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>skier</source>
        <translation>Skifahrer</translation>
    </message>
    <message>
        <source>4x4</source>
        <translation>Allradfahrzeug (4x4)</translation>
    </message>
    <message>
        <source>ATV (all-terrain vehicle)</source>
        <translation>Quad (Geländefahrzeug)</translation>
    </message>
    <message>
        <source>shipwreck</source>
        <translation>Schiffswrack</translation>
    </message>
    <message>
        <source>pleasure boat</source>
        <translation>Sportboot</translation>
    </message>
    <message>
        <source>cargo ship</source>
        <translation>Frachtschiff</translation>
    </message>
    <message>
        <source>diving boat</source>
        <translation>Tauchboot</translation>
    </message>
    <message>
        <source>emergency or medical boat</source>
        <translation>Rettungs- oder Sanitätsboot</translation>
    </message>
    <message>
        <source>fishing boat</source>
        <translation>Fischerboot</translation>
    </message>
    <message>
        <source>jet ski</source>
        <translation>Jetski</translation>
    </message>
    <message>
        <source>law enforcement boat</source>
        <translation>Polizeiboot</translation>
    </message>
    <message>
        <source>clinic</source>
        <translation>Klinik</translation>
    </message>
    <message>
        <source>emergency power shelter</source>
        <translation>Notunterkunft mit Notstrom</translation>
    </message>
    <message>
        <source>government building</source>
        <translation>Behördengebäude</translation>
    </message>
    <message>
        <source>triage</source>
        <translation>Sichtungsstelle (Triage)</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>no APRS symbol</source>
        <translation>kein APRS-Symbol</translation>
    </message>
    <message>
        <source>%1 (no APRS symbol)</source>
        <translation>%1 (kein APRS-Symbol)</translation>
    </message>
    <message>
        <source>%1 %2, overlay %3</source>
        <translation>%1 %2, Overlay %3</translation>
    </message>
    <message>
        <source>a call sign is 1 to 6 upper-case letters and digits</source>
        <translation>ein Rufzeichen besteht aus 1 bis 6 Großbuchstaben und Ziffern</translation>
    </message>
    <message>
        <source>the SSID is outside 0 to 15, the AX.25 range, so the frame&apos;s source address is not valid</source>
        <translation>die SSID liegt außerhalb von 0 bis 15, dem Bereich von AX.25, daher ist die Absenderadresse des Rahmens ungültig</translation>
    </message>
    <message>
        <source>the symbol table is &quot;/&quot;, &quot;\&quot; or an overlay 0-9 or A-Z</source>
        <translation>die Symboltabelle ist „/“, „\“ oder ein Overlay 0-9 oder A-Z</translation>
    </message>
    <message>
        <source>the symbol code is a character from ! to ~</source>
        <translation>der Symbolcode ist ein Zeichen von ! bis ~</translation>
    </message>
    <message>
        <source>no APRS symbol of the primary table has this code; maps show a stand-in (vormelctl symbols lists them)</source>
        <translation>kein APRS-Symbol der primären Tabelle hat diesen Code; Karten zeigen ein Ersatzsymbol (vormelctl symbols listet die Symbole auf)</translation>
    </message>
    <message>
        <source>no APRS symbol of the alternate table has this code; maps show a stand-in (vormelctl symbols lists them)</source>
        <translation>kein APRS-Symbol der alternativen Tabelle hat diesen Code; Karten zeigen ein Ersatzsymbol (vormelctl symbols listet die Symbole auf)</translation>
    </message>
    <message>
        <source>the text has %1 characters; an APRS comment beside course/speed and altitude holds %2</source>
        <translation>der Text hat %1 Zeichen; ein APRS-Kommentar neben Kurs/Geschwindigkeit und Höhe fasst %2</translation>
    </message>
    <message>
        <source>the text has %1 characters; an APRS comment beside course/speed holds %2</source>
        <translation>der Text hat %1 Zeichen; ein APRS-Kommentar neben Kurs/Geschwindigkeit fasst %2</translation>
    </message>
    <message>
        <source>the text has %1 characters; an APRS comment beside altitude holds %2</source>
        <translation>der Text hat %1 Zeichen; ein APRS-Kommentar neben der Höhe fasst %2</translation>
    </message>
    <message>
        <source>the text has %1 characters; an APRS comment holds %2</source>
        <translation>der Text hat %1 Zeichen; ein APRS-Kommentar fasst %2</translation>
    </message>
    <message>
        <source>the low speed is not below the high speed (%1 km/h)</source>
        <translation>die untere Geschwindigkeit liegt nicht unter der oberen (%1 km/h)</translation>
    </message>
    <message>
        <source>a beacon rate of 0 is no rate</source>
        <translation>eine Bakenrate von 0 ist keine Rate</translation>
    </message>
    <message>
        <source>a beacon faster than every 60 s floods a shared VHF channel</source>
        <translation>Baken häufiger als alle 60 s überlasten einen gemeinsam genutzten VHF-Kanal</translation>
    </message>
    <message>
        <source>the pathing rate is %1 to %2</source>
        <translation>die Pfadrate ist %1 bis %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>the report options byte is %1; the tracker may read other bits</source>
        <translation>das Byte der Meldungsoptionen ist %1; andere Bits wertet der Tracker womöglich aus</translation>
    </message>
    <message>
        <source>the value shown does not convert back into the bytes the memory holds; a Write of it fails</source>
        <translation>der angezeigte Wert lässt sich nicht in die Bytes zurückwandeln, die der Speicher enthält; ein Schreiben dieses Werts schlägt fehl</translation>
    </message>
    <message>
        <source>the memory holds more than the value shows: a Write of it changes address %1 from %2 to %3</source>
        <translation>der Speicher enthält mehr, als der Wert zeigt: ein Schreiben dieses Werts ändert Adresse %1 von %2 in %3</translation>
    </message>
    <message>
        <source>the memory holds more than the value shows: a Write of it changes address %1 from %2 to %3 and %4 more</source>
        <translation>der Speicher enthält mehr, als der Wert zeigt: ein Schreiben dieses Werts ändert Adresse %1 von %2 in %3 und %4 weitere</translation>
    </message>
    <message>
        <source>configuration address %1 is outside 0..127</source>
        <translation>Konfigurationsadresse %1 liegt außerhalb von 0..127</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>%1… (%2 characters)</source>
        <translation>%1… (%2 Zeichen)</translation>
    </message>
    <message>
        <source>%1=%2 would be stored as &quot;%3&quot;; %4</source>
        <translation>%1=%2 würde als „%3“ gespeichert; %4</translation>
    </message>
    <message>
        <source>%1=%2 stored as %3; %4</source>
        <translation>%1=%2 gespeichert als %3; %4</translation>
    </message>
    <message>
        <source>%1=%2 stored as &quot;%3&quot;; %4</source>
        <translation>%1=%2 gespeichert als „%3“; %4</translation>
    </message>
    <message>
        <source>Frames (no beacon text: every frame alike):</source>
        <translation>Rahmen (kein Bakentext: alle Rahmen gleich):</translation>
    </message>
    <message>
        <source>Frames (the beacon text in every frame):</source>
        <translation>Rahmen (der Bakentext in jedem Rahmen):</translation>
    </message>
    <message>
        <source>Frames (the beacon text in frame %1 of every %1):</source>
        <translation>Rahmen (der Bakentext in jedem %1. Rahmen):</translation>
    </message>
    <message>
        <source>%1 bits (%2 stuffed), %3 ms on the air at 1200 bit/s with %4 ms Tx delay</source>
        <translation>%1 Bits (davon %2 gestopft), %3 ms Sendezeit bei 1200 bit/s mit %4 ms Sendeverzögerung</translation>
    </message>
    <message>
        <source>Symbol: %1</source>
        <translation>Symbol: %1</translation>
    </message>
    <message>
        <source>SmartBeaconing (slow rate %1 min below %2 km/h, fast rate %3 s above %4 km/h):</source>
        <translation>SmartBeaconing (langsame Rate %1 min unter %2 km/h, schnelle Rate %3 s über %4 km/h):</translation>
    </message>
    <message>
        <source>interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>channel time an hour</source>
        <translation>Kanalzeit je Stunde</translation>
    </message>
    <message>
        <source>none (no rate)</source>
        <translation>keine (ohne Rate)</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Warnungen:</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>eine reguläre Datei</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>ein Verzeichnis</translation>
    </message>
    <message>
        <source>a character device, such as a serial port</source>
        <translation>ein zeichenorientiertes Gerät, etwa eine serielle Schnittstelle</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>unknown setting &apos;%1&apos;</source>
        <translation>unbekannte Einstellung „%1“</translation>
    </message>
    <message>
        <source>%1=%2 would read back as %3; %4</source>
        <translation>%1=%2 würde als %3 zurückgelesen; %4</translation>
    </message>
    <message>
        <source>%1=%2 stored, reads back as %3; %4</source>
        <translation>%1=%2 gespeichert, wird als %3 zurückgelesen; %4</translation>
    </message>
    <message>
        <source>AX.25 2.2</source>
        <translation>AX.25 2.2</translation>
    </message>
    <message>
        <source>APRS 1.0.1</source>
        <translation>APRS 1.0.1</translation>
    </message>
    <message>
        <source>New-N paradigm</source>
        <translation>New-N-Paradigma</translation>
    </message>
    <message>
        <source>FM radio practice</source>
        <translation>FM-Funkpraxis</translation>
    </message>
    <message>
        <source>shared-channel practice</source>
        <translation>Praxis auf gemeinsamen Kanälen</translation>
    </message>
    <message>
        <source>this tracker</source>
        <translation>dieser Tracker</translation>
    </message>
    <message>
        <source>%1 is stored as &quot;%2&quot;, which no digipeater takes: the SSID is the seventh character, so type %3</source>
        <translation>%1 wird als „%2“ gespeichert, und das nimmt kein Digipeater an: die SSID ist das siebte Zeichen, also %3 eingeben</translation>
    </message>
    <message>
        <source>the path is no valid AX.25 address as stored: up to six upper-case letters and digits, padded with &quot;-&quot; to six, then the SSID digit as the seventh character (WIDE1-1, ECHO--1, DB0ABC1), or empty to send direct</source>
        <translation>der Pfad ist so gespeichert keine gültige AX.25-Adresse: bis zu sechs Großbuchstaben und Ziffern, mit „-“ auf sechs aufgefüllt, dann die Ziffer der SSID als siebtes Zeichen (WIDE1-1, ECHO--1, DB0ABC1), oder leer, um direkt zu senden</translation>
    </message>
    <message>
        <source>the letter as seventh character sets the has-been-repeated bit: the frame goes out as %1 and no digipeater repeats it; type a digit there (%2)</source>
        <translation>der Buchstabe als siebtes Zeichen setzt das Bit „schon wiederholt“: der Rahmen geht als %1 hinaus, und kein Digipeater wiederholt ihn; dort eine Ziffer eingeben (%2)</translation>
    </message>
    <message>
        <source>%1 has no hop left (SSID 0): no digipeater repeats it; type %2-%3, or leave the path empty to send direct</source>
        <translation>%1 hat keinen Sprung mehr übrig (SSID 0): kein Digipeater wiederholt ihn; %2-%3 eingeben oder den Pfad leer lassen, um direkt zu senden</translation>
    </message>
    <message>
        <source>WIDE1 is the fill-in digipeaters&apos; one hop: they repeat only WIDE1-1, so %1 goes nowhere; type WIDE1-1 or WIDE2-2</source>
        <translation>WIDE1 ist der eine Sprung der Lückenfüller-Digipeater: sie wiederholen nur WIDE1-1, also kommt %1 nirgends hin; WIDE1-1 oder WIDE2-2 eingeben</translation>
    </message>
    <message>
        <source>%1 asks for %2 hops: every hop repeats the frame over a wide area, and digipeaters of the New-N paradigm cut paths of more than %3; type WIDE2-2</source>
        <translation>%1 verlangt %2 Sprünge: jeder Sprung wiederholt den Rahmen über eine weite Fläche, und Digipeater nach dem New-N-Paradigma kürzen Pfade mit mehr als %3; WIDE2-2 eingeben</translation>
    </message>
    <message>
        <source>%1 is valid AX.25 but an obsolete alias: since the New-N paradigm digipeaters no longer repeat it; type WIDE1-1 or WIDE2-2</source>
        <translation>%1 ist gültiges AX.25, aber ein veralteter Alias: seit dem New-N-Paradigma wiederholen Digipeater ihn nicht mehr; WIDE1-1 oder WIDE2-2 eingeben</translation>
    </message>
    <message>
        <source>&quot;|&quot; and &quot;~&quot; are reserved in APRS for switching TNC streams: no symbol has them, and some receivers cut the frame there</source>
        <translation>„|“ und „~“ sind in APRS für das Umschalten von TNC-Kanälen reserviert: kein Symbol hat sie, und manche Empfänger schneiden den Rahmen dort ab</translation>
    </message>
    <message>
        <source>with the weather station symbol receivers read every position report as a weather report, and course/speed as wind direction and speed; pick a vehicle&apos;s symbol</source>
        <translation>mit dem Symbol der Wetterstation lesen Empfänger jede Positionsmeldung als Wetterbericht und Kurs/Geschwindigkeit als Windrichtung und Windgeschwindigkeit; das Symbol eines Fahrzeugs wählen</translation>
    </message>
    <message>
        <source>the text holds &quot;%1&quot;: &quot;|&quot; and &quot;~&quot; are reserved in APRS for switching TNC streams, and some receivers cut the frame there</source>
        <translation>der Text enthält „%1“: „|“ und „~“ sind in APRS für das Umschalten von TNC-Kanälen reserviert, und manche Empfänger schneiden den Rahmen dort ab</translation>
    </message>
    <message>
        <source>the text holds characters outside printable ASCII (such as umlauts): APRS comments are ASCII, and receivers show other bytes garbled</source>
        <translation>der Text enthält Zeichen außerhalb des druckbaren ASCII (etwa Umlaute): APRS-Kommentare sind ASCII, und andere Bytes zeigen Empfänger verstümmelt</translation>
    </message>
    <message>
        <source>the text begins with %1 right after the symbol, so receivers read it as course and speed; begin it with a letter or a blank</source>
        <translation>der Text beginnt direkt nach dem Symbol mit %1, also lesen Empfänger das als Kurs und Geschwindigkeit; ihn mit einem Buchstaben oder einem Leerzeichen beginnen</translation>
    </message>
    <message>
        <source>the text begins with %1 right after the symbol, so receivers read it as a data extension (station power, range or direction finding); begin it with another word</source>
        <translation>der Text beginnt direkt nach dem Symbol mit %1, also lesen Empfänger das als Datenerweiterung (Stationsleistung, Reichweite oder Peilung); ihn mit einem anderen Wort beginnen</translation>
    </message>
    <message>
        <source>the text holds &quot;/A=&quot;, which receivers read as an altitude: the frame carries two</source>
        <translation>der Text enthält „/A=“, was Empfänger als Höhe lesen: der Rahmen trägt dann zwei</translation>
    </message>
    <message>
        <source>the text holds &quot;/A=&quot;, which receivers read as the station&apos;s altitude</source>
        <translation>der Text enthält „/A=“, was Empfänger als Höhe der Station lesen</translation>
    </message>
    <message>
        <source>a beacon interval of 0 minutes is no interval: without SmartBeaconing the tracker would send without a pause</source>
        <translation>ein Bakenintervall von 0 Minuten ist kein Intervall: ohne SmartBeaconing sendete der Tracker ohne Pause</translation>
    </message>
    <message>
        <source>most FM radios need %1 ms or more after keying before they send; with less the start of every frame is lost (100 to 300 ms is usual)</source>
        <translation>die meisten FM-Funkgeräte brauchen nach dem Tasten %1 ms oder mehr, bevor sie senden; mit weniger geht der Anfang jedes Rahmens verloren (üblich sind 100 bis 300 ms)</translation>
    </message>
    <message>
        <source>a slow rate under %1 minutes beacons a parked or slow tracker more often than its position changes; APRS advises 30 minutes</source>
        <translation>eine langsame Rate unter %1 Minuten sendet bei einem geparkten oder langsamen Tracker öfter, als sich seine Position ändert; APRS rät zu 30 Minuten</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos;: %3 (%4)</source>
        <translation>%1 „%2“: %3 (%4)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Path: none; every frame goes direct.</source>
        <translation>Pfad: keiner; jeder Rahmen geht direkt.</translation>
    </message>
    <message>
        <source>Path: every frame via %1 (pathing rate %2; that 0 and 1 both mean every frame is assumed).</source>
        <translation>Pfad: jeder Rahmen über %1 (Pfadrate %2; angenommen ist, dass 0 und 1 beide jeden Rahmen bedeuten).</translation>
    </message>
    <message>
        <source>Path: frame %1 of every %1 via %2, the others direct (pathing rate %1, assumed to count the frames as the beacon text interval does).</source>
        <translation>Pfad: Rahmen %1 von je %1 über %2, die anderen direkt (Pfadrate %1; angenommen ist, dass sie die Rahmen zählt wie das Bakentextintervall).</translation>
    </message>
    <message>
        <source>Digipeaters send each frame via %1 again at least %2 times; the channel time counts each copy as long as the frame.</source>
        <translation>Digipeater senden jeden Rahmen über %1 mindestens %2-mal erneut; die Kanalzeit zählt jede Kopie so lang wie den Rahmen.</translation>
    </message>
    <message>
        <source>direct</source>
        <translation>direkt</translation>
    </message>
    <message>
        <source>via path</source>
        <translation>über Pfad</translation>
    </message>
    <message>
        <source>%1 trackers</source>
        <translation>%1 Tracker</translation>
    </message>
    <message>
        <source>Beacon interval 0 min (no interval), where SmartBeaconing does not set the pace.</source>
        <translation>Bakenintervall 0 min (kein Intervall), wo SmartBeaconing das Tempo nicht vorgibt.</translation>
    </message>
    <message>
        <source>Beacon interval %1 min, where SmartBeaconing does not set the pace: %2 s channel time an hour.</source>
        <translation>Bakenintervall %1 min, wo SmartBeaconing das Tempo nicht vorgibt: %2 s Kanalzeit je Stunde.</translation>
    </message>
    <message>
        <source>Beacon interval %1 min, where SmartBeaconing does not set the pace: %2 s channel time an hour, %3 for %4 trackers.</source>
        <translation>Bakenintervall %1 min, wo SmartBeaconing das Tempo nicht vorgibt: %2 s Kanalzeit je Stunde, %3 für %4 Tracker.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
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
        <source>The time between two position frames while SmartBeaconing does not set the pace.
0 to 255 minutes.
Stored at address 28 as one byte; a larger value is stored as the largest.</source>
        <translation>Die Zeit zwischen zwei Positionsrahmen, solange SmartBeaconing nicht den Takt vorgibt.
0 bis 255 Minuten.
Gespeichert an Adresse 28 als ein Byte; ein größerer Wert wird als der größte gespeichert.</translation>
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
    <message>
        <source>the tracker holds whole knots of 1.852 km/h</source>
        <translation>der Tracker fasst ganze Knoten zu je 1,852 km/h</translation>
    </message>
    <message>
        <source>The station&apos;s call sign and SSID, e.g. N0CALL-7: the source address of every frame the tracker sends. AX.25 takes SSIDs 0 to 15; APRS uses -9 for cars, -7 for handhelds.
A call sign holds A–Z and 0–9, at most six, then &quot;-&quot; and an SSID of one or two digits.
Stored at addresses 7 to 13: six characters, then the SSID byte; a lower-case letter is stored in upper case.</source>
        <translation>Das Rufzeichen der Station mit SSID, z. B. N0CALL-7: die Absenderadresse jedes Rahmens, den der Tracker sendet. AX.25 nimmt die SSIDs 0 bis 15; APRS nutzt -9 für Autos, -7 für Handfunkgeräte.
Ein Rufzeichen besteht aus A–Z und 0–9, höchstens sechs Zeichen, dann „-“ und einer SSID aus einer oder zwei Ziffern.
Gespeichert an den Adressen 7 bis 13: sechs Zeichen, dann das SSID-Byte; ein Kleinbuchstabe wird als Großbuchstabe gespeichert.</translation>
    </message>
    <message>
        <source>The digipeater path of every frame, e.g. WIDE1-1: the digipeaters asked to repeat it. Only the first digipeater is kept. The seventh character is the SSID: type ECHO--1 for ECHO-1; empty sends direct. WIDE1-1 or WIDE2-2 suit most areas.
The path holds one digipeater of up to seven characters A–Z, 0–9 and &quot;-&quot;, e.g. WIDE1-1.
Stored at addresses 14 to 20 as seven characters; a &quot;-&quot; is stored as a blank, and a longer path is cut.</source>
        <translation>Der Digipeater-Pfad jedes Rahmens, z. B. WIDE1-1: die Digipeater, die ihn wiederholen sollen. Nur der erste Digipeater wird behalten. Das siebte Zeichen ist die SSID: für ECHO-1 also ECHO--1 eingeben; leer sendet direkt. WIDE1-1 oder WIDE2-2 passen für die meisten Gegenden.
Der Pfad besteht aus einem Digipeater mit bis zu sieben Zeichen A–Z, 0–9 und „-“, z. B. WIDE1-1.
Gespeichert an den Adressen 14 bis 20 als sieben Zeichen; ein „-“ wird als Leerzeichen gespeichert, ein längerer Pfad wird abgeschnitten.</translation>
    </message>
    <message>
        <source>The beacon text: the comment sent after the position in the frames that carry it (see Beacon text interval). An APRS comment holds 43 characters, 36 beside course/speed, 34 beside altitude, 27 beside both; printable ASCII, no &quot;|&quot; or &quot;~&quot;.
The beacon text holds 40 characters of Windows-1252, no control characters.
Stored at addresses 32 to 71; a longer text is cut.</source>
        <translation>Der Bakentext: der Kommentar, der in den Rahmen, die ihn tragen, nach der Position gesendet wird (siehe Bakentextintervall). Ein APRS-Kommentar fasst 43 Zeichen, 36 neben Kurs/Geschwindigkeit, 34 neben der Höhe, 27 neben beiden; druckbares ASCII, kein „|“ oder „~“.
Der Bakentext fasst 40 Zeichen aus Windows-1252, keine Steuerzeichen.
Gespeichert an den Adressen 32 bis 71; ein längerer Text wird abgeschnitten.</translation>
    </message>
    <message>
        <source>How long the transmitter is keyed before a frame&apos;s data begins, so that the radio is sending when the data starts. FM radios need 100 to 300 ms, at least 50.
0 to 204 ms.
Stored at address 29 in whole steps (0.8 ms each): 10 ms is stored as 12 steps and reads back as 10 ms.</source>
        <translation>Sendeverzögerung (TX-Delay): wie lange der Sender getastet ist, bevor die Daten eines Rahmens beginnen, damit das Funkgerät sendet, wenn die Daten anfangen. FM-Funkgeräte brauchen 100 bis 300 ms, mindestens 50.
0 bis 204 ms.
Gespeichert an Adresse 29 in ganzen Schritten (je 0,8 ms): 10 ms werden als 12 Schritte gespeichert und als 10 ms zurückgelesen.</translation>
    </message>
    <message>
        <source>How often the beacon text goes out, counted in frames: the position reports the tracker sends; 10 sends the text with every tenth of them. That 0 and 1 both send it with every frame is assumed; the tracker&apos;s documents do not say.
0 to 255 frames.
Stored at address 22 as one byte; a larger value is stored as the largest.</source>
        <translation>Wie oft der Bakentext ausgesendet wird, gezählt in Rahmen, den Positionsmeldungen des Trackers; 10 sendet den Text mit jeder zehnten davon. Dass 0 und 1 ihn beide mit jedem Rahmen senden, ist angenommen; die Unterlagen des Trackers sagen es nicht.
0 bis 255 Rahmen.
Gespeichert an Adresse 22 als ein Byte; ein größerer Wert wird als der größte gespeichert.</translation>
    </message>
    <message>
        <source>The string the tracker sends to its GPS receiver to set it up. A backslash and a letter, such as \r, are stored as those two characters. An NMEA receiver takes a sentence only with its checksum *hh; whether the tracker adds it and CR LF is not known, so type the checksum.
The GPS string holds 56 characters of Windows-1252, no control characters.
Stored at addresses 72 to 127; a longer text is cut.</source>
        <translation>Die Zeichenfolge, die der Tracker seinem GPS-Empfänger sendet, um ihn einzustellen. Ein Backslash und ein Buchstabe, etwa \r, werden als diese zwei Zeichen gespeichert. Ein NMEA-Empfänger nimmt einen Satz nur mit seiner Prüfsumme *hh an; ob der Tracker sie und CR LF anfügt, ist nicht bekannt, also die Prüfsumme mit eingeben.
Die GPS-Zeichenfolge fasst 56 Zeichen aus Windows-1252, keine Steuerzeichen.
Gespeichert an den Adressen 72 bis 127; ein längerer Text wird abgeschnitten.</translation>
    </message>
    <message>
        <source>Adds course and speed (ccc/sss) to every position frame: the course in degrees, the speed in knots.
Yes or no.
Stored at address 27, the report options byte, in bit 0; the other bits are kept.</source>
        <translation>Fügt jedem Positionsrahmen Kurs und Geschwindigkeit (ccc/sss) hinzu: der Kurs in Grad, die Geschwindigkeit in Knoten.
Ja oder nein.
Gespeichert an Adresse 27, dem Byte der Meldungsoptionen, in Bit 0; die übrigen Bits bleiben erhalten.</translation>
    </message>
    <message>
        <source>Adds the altitude (/A=aaaaaa) to every position frame, in feet.
Yes or no.
Stored at address 27, the report options byte, in bits 2 to 7; the other bits are kept.</source>
        <translation>Fügt jedem Positionsrahmen die Höhe (/A=aaaaaa) hinzu, in Fuß.
Ja oder nein.
Gespeichert an Adresse 27, dem Byte der Meldungsoptionen, in den Bits 2 bis 7; die übrigen Bits bleiben erhalten.</translation>
    </message>
</context>
</TS>
