<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>a front end for MAME</source>
        <translation>ein MAME-Frontend</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es handelt sich um keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The new file is in place, but its folder could not be synced: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Die neue Datei ist gespeichert, aber ihr Ordner konnte nicht synchronisiert werden: %1</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message numerus="yes">
        <source>%Ln game(s)</source>
        <translation>
            <numerusform>%Ln Spiel</numerusform>
            <numerusform>%Ln Spiele</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileRead</name>
    <message>
        <source>A folder stands where the file should be.</source>
        <translation>Wo die Datei sein sollte, befindet sich ein Ordner.</translation>
    </message>
    <message>
        <source>It is not a regular file (a device, a pipe or a socket), so it is neither read nor replaced.</source>
        <translation>Es handelt sich um keine reguläre Datei (sondern um ein Gerät, eine Pipe oder einen Socket), daher wird sie weder gelesen noch ersetzt.</translation>
    </message>
    <message>
        <source>It is larger than %1 bytes, which no such file is, so it is not read.</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>Die Datei ist größer als %1 Byte, größer als jede echte Datei dieser Art, daher wird sie nicht gelesen.</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>No program &quot;%1&quot; was found in %2 or on the search path.</source>
        <extracomment>%1 is the program&apos;s name, %2 the folder it was looked for in.</extracomment>
        <translation>Das Programm „%1“ wurde weder in %2 noch im Suchpfad gefunden.</translation>
    </message>
    <message>
        <source>The command is empty.</source>
        <translation>Der Befehl ist leer.</translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>Incorrect MAME installation.</source>
        <translation>Fehlerhafte MAME-Installation.</translation>
    </message>
    <message>
        <source>MAME path not found. Check Setup.</source>
        <translation>MAME-Pfad nicht gefunden. Prüfen Sie die Einstellungen.</translation>
    </message>
</context>
<context>
    <name>GameLibrary</name>
    <message>
        <source>Working</source>
        <extracomment>How well MAME emulates a game</extracomment>
        <translation>Lauffähig</translation>
    </message>
    <message>
        <source>Imperfect</source>
        <extracomment>How well MAME emulates a game: it runs, with faults</extracomment>
        <translation>Mangelhaft</translation>
    </message>
    <message>
        <source>Not working</source>
        <extracomment>How well MAME emulates a game</extracomment>
        <translation>Nicht lauffähig</translation>
    </message>
    <message>
        <source>not known</source>
        <extracomment>A screen reader&apos;s words for an empty cell of the list: the value is not known</extracomment>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>not known yet</source>
        <extracomment>A screen reader&apos;s words for an empty cell: MAME has not told the value yet</extracomment>
        <translation>noch unbekannt</translation>
    </message>
    <message>
        <source>not checked</source>
        <extracomment>A screen reader&apos;s words for an empty ROMs cell: the game&apos;s ROMs are not checked</extracomment>
        <translation>nicht geprüft</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>A screen reader&apos;s words for an empty Favourite cell: not a favourite</extracomment>
        <translation>nein</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A screen reader&apos;s words for an empty Plays cell: never played</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>A screen reader&apos;s words for an empty Last Played cell</extracomment>
        <translation>nie</translation>
    </message>
    <message>
        <source>Default options</source>
        <extracomment>A screen reader&apos;s words for an empty Options cell: the game starts with Default options</extracomment>
        <translation>Standardoptionen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of the game list as a screen reader says it: %1 the column&apos;s title, %2 its value</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Column of the game list: the game&apos;s title</extracomment>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Column of the game list: the year the game came out</extracomment>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>Column of the game list: how well MAME emulates the game</extracomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>Column of the game list: how many players the game takes</extracomment>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>ROMs</source>
        <extracomment>Column of the game list: MAME&apos;s verdict on the game&apos;s ROM files</extracomment>
        <translation>ROMs</translation>
    </message>
    <message>
        <source>Favourite</source>
        <extracomment>Column of the game list: whether the game is one of the user&apos;s favourites</extracomment>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Plays</source>
        <extracomment>Column of the game list: how many times the game was played</extracomment>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Last Played</source>
        <extracomment>Column of the game list: when the game was played last</extracomment>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Category</source>
        <extracomment>Column of the game list: the game&apos;s genre from MAME&apos;s category files</extracomment>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Version Added</source>
        <extracomment>Column of the game list: the MAME version that added the game</extracomment>
        <translation>Seit Version</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Column of the game list: whether the game has options of its own</extracomment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Has options of its own</source>
        <extracomment>The Options column&apos;s mark of a game with options of its own, in words</extracomment>
        <translation>Hat eigene Optionen</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The Favourite column&apos;s mark of a favourite game</extracomment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Own</source>
        <extracomment>The Options column&apos;s short mark of a game with options of its own</extracomment>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Own options</source>
        <extracomment>The preview&apos;s line for a game with options of its own</extracomment>
        <translation>Eigene Optionen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>year, manufacturer</comment>
        <extracomment>The preview&apos;s line of when and by whom a game was made: %1 the year, %2 the maker</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln player(s)</source>
        <extracomment>The preview&apos;s words for a game&apos;s number of players</extracomment>
        <translation>
            <numerusform>%Ln Spieler</numerusform>
            <numerusform>%Ln Spieler</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>status, players</comment>
        <extracomment>The preview&apos;s line of how a game runs: %1 its status (Working...), %2 its players</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>A BIOS set</source>
        <translation>Ein BIOS-Set</translation>
    </message>
    <message>
        <source>A device, not a game</source>
        <translation>Ein Gerät, kein Spiel</translation>
    </message>
    <message>
        <source>MAME does not run it on its own</source>
        <translation>MAME startet es nicht eigenständig</translation>
    </message>
    <message>
        <source>Clone of %1</source>
        <extracomment>The preview&apos;s line for a clone: %1 the description of the game it is a clone of</extracomment>
        <translation>Klon von %1</translation>
    </message>
</context>
<context>
    <name>GameListNotes</name>
    <message>
        <source>%1, favourite</source>
        <extracomment>A screen reader&apos;s words for a game in the list: %1 the game, then its favourite mark</extracomment>
        <translation>%1, Favorit</translation>
    </message>
    <message>
        <source>%1, ROMs %2</source>
        <extracomment>A screen reader&apos;s words for a game: %1 the game so far, %2 MAME&apos;s verdict on its ROMs</extracomment>
        <translation>%1, ROMs %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, played %Ln time(s)</source>
        <extracomment>A screen reader&apos;s words for a game: %1 the game so far, then how often it was played</extracomment>
        <translation>
            <numerusform>%1, einmal gespielt</numerusform>
            <numerusform>%1, %Ln-mal gespielt</numerusform>
        </translation>
    </message>
    <message>
        <source>Favourite</source>
        <extracomment>A game&apos;s tooltip: the line that says it is one of the user&apos;s favourites</extracomment>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>ROMs: %1</source>
        <extracomment>A game&apos;s tooltip: %1 MAME&apos;s verdict on its ROMs; MAME&apos;s own words follow on lines below</extracomment>
        <translation>ROMs: %1</translation>
    </message>
</context>
<context>
    <name>GameOptions</name>
    <message>
        <source>%1: no such option in Default options.</source>
        <extracomment>%1 is an option as MAME names it, such as -video.</extracomment>
        <translation>%1: Diese Option gibt es in den Standardoptionen nicht.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a value the option takes.</source>
        <extracomment>%1 is an option as MAME names it, such as -video; %2 the value a game set for it.</extracomment>
        <translation>%1: „%2“ ist kein gültiger Wert für diese Option.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <extracomment>%1 is a BIOS set&apos;s description; this set is the one MAME starts by default.</extracomment>
        <translation>%1 (Standard)</translation>
    </message>
    <message>
        <source>BIOS</source>
        <extracomment>The option that chooses a game&apos;s BIOS set, in the options menu.</extracomment>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be read.</source>
        <extracomment>%1 is a key of the settings file, such as ITEM3; %2 the entry it holds.</extracomment>
        <translation>%1: „%2“ kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>IniDocument</name>
    <message>
        <source>The text holds a line break, which the settings file cannot store.</source>
        <translation>Der Text enthält einen Zeilenumbruch, den die Einstellungsdatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>The section name &quot;%1&quot; cannot be stored in the settings file.</source>
        <translation>Der Abschnittsname „%1“ kann nicht in der Einstellungsdatei gespeichert werden.</translation>
    </message>
    <message>
        <source>The key name &quot;%1&quot; cannot be stored in the settings file.</source>
        <translation>Der Schlüsselname „%1“ kann nicht in der Einstellungsdatei gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Its symbolic links lead round in a loop.</source>
        <translation>Ihre symbolischen Links bilden eine Schleife.</translation>
    </message>
    <message>
        <source>No file can be made in the folder %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Im Ordner %1 kann keine Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so it is not replaced.</source>
        <extracomment>%1 is the settings file.</extracomment>
        <translation>%1 ist keine reguläre Datei und wird daher nicht ersetzt.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Another program kept the file locked for too long.</source>
        <translation>Ein anderes Programm hat die Datei zu lange gesperrt.</translation>
    </message>
</context>
<context>
    <name>KeptFile</name>
    <message>
        <source>It would be larger than %1 bytes, which Zarvel does not read back.</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>Die Datei wäre größer als %1 Byte; so große Dateien liest Zarvel nicht wieder ein.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Some of the game options of %1 in the settings file were left out:

%2</source>
        <extracomment>%1 is the game&apos;s description, %2 the options left out, one a line.</extracomment>
        <translation>Einige Spieloptionen von %1 in der Einstellungsdatei wurden weggelassen:

%2</translation>
    </message>
    <message>
        <source>MAME could not be started.

%1</source>
        <translation>MAME konnte nicht gestartet werden.

%1</translation>
    </message>
</context>
<context>
    <name>LibraryChoices</name>
    <message>
        <source>%1s</source>
        <extracomment>A decade, named by its first year: &quot;1980s&quot;</extracomment>
        <translation>%1er</translation>
    </message>
</context>
<context>
    <name>MachineFacts</name>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Analogue stick</source>
        <translation>Analogstick</translation>
    </message>
    <message>
        <source>Buttons only</source>
        <translation>Nur Tasten</translation>
    </message>
    <message>
        <source>Trackball</source>
        <translation>Trackball</translation>
    </message>
    <message>
        <source>Paddle or dial</source>
        <translation>Paddle oder Drehregler</translation>
    </message>
    <message>
        <source>Light gun</source>
        <translation>Lightgun</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Pedal</translation>
    </message>
    <message>
        <source>Positional</source>
        <extracomment>A kind of control: a lever or knob that stops at fixed positions.</extracomment>
        <translation>Stufenschalter</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>Any other kind of control.</extracomment>
        <translation>Andere</translation>
    </message>
    <message>
        <source>MAME&apos;s list of machine facts ends too soon.</source>
        <translation>MAMEs Liste der Maschinendaten endet zu früh.</translation>
    </message>
    <message>
        <source>MAME&apos;s list of machine facts names no machine.</source>
        <translation>MAMEs Liste der Maschinendaten nennt keine Maschine.</translation>
    </message>
    <message>
        <source>MAME wrote more than %1 MB without a complete XML item.</source>
        <extracomment>%1 is a number of megabytes.</extracomment>
        <translation>MAME hat mehr als %1 MB ohne ein vollständiges XML-Element geschrieben.</translation>
    </message>
    <message>
        <source>MAME&apos;s list of machine facts is no XML Zarvel can read: %1.</source>
        <extracomment>%1 is the XML reader&apos;s own description of the fault.</extracomment>
        <translation>MAMEs Liste der Maschinendaten ist kein XML, das Zarvel lesen kann: %1.</translation>
    </message>
    <message>
        <source>MAME&apos;s list of machine facts nests deeper than any MAME writes.</source>
        <translation>MAMEs Liste der Maschinendaten ist tiefer verschachtelt, als MAME sie je schreibt.</translation>
    </message>
    <message>
        <source>MAME&apos;s list of machine facts has a machine without a name.</source>
        <translation>MAMEs Liste der Maschinendaten enthält eine Maschine ohne Namen.</translation>
    </message>
    <message>
        <source>MAME&apos;s list of machine facts names more than %1 machines.</source>
        <translation>MAMEs Liste der Maschinendaten nennt mehr als %1 Maschinen.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Add</source>
        <extracomment>The main window&apos;s button that adds a game</extracomment>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <extracomment>The main window&apos;s button that edits the selected game</extracomment>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>The main window&apos;s button that deletes the selected game</extracomment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Auto &amp;Scan</source>
        <extracomment>The main window&apos;s button that looks for games in MAME&apos;s folders</extracomment>
        <translation>Auto-S&amp;can</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <extracomment>The main window&apos;s button that starts the selected game in MAME</extracomment>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The main window&apos;s button that ends the program</extracomment>
        <translation>B&amp;eenden</translation>
    </message>
</context>
<context>
    <name>MameExit</name>
    <message>
        <source>signal %1</source>
        <extracomment>%1 is a signal&apos;s number.</extracomment>
        <translation>Signal %1</translation>
    </message>
    <message>
        <source>MAME could not find all the files of &quot;%1&quot; (the folder, or the .zip or .7z archive, named %2) in this folder:
%3</source>
        <extracomment>%1 is the game&apos;s description, %2 its directory (MAME&apos;s name for the machine), %3 the folder, on a line of its own.</extracomment>
        <translation>MAME hat nicht alle Dateien von „%1“ (den Ordner oder das .zip- oder .7z-Archiv namens %2) in diesem Ordner gefunden:
%3</translation>
    </message>
    <message>
        <source>MAME could not find all the files of &quot;%1&quot; (the folder, or the .zip or .7z archive, named %2) in these folders:
%3</source>
        <translation>MAME hat nicht alle Dateien von „%1“ (den Ordner oder das .zip- oder .7z-Archiv namens %2) in diesen Ordnern gefunden:
%3</translation>
    </message>
    <message>
        <source>Missing or wrong: %1.</source>
        <extracomment>%1 is a list of ROM file names and what is wrong with them.</extracomment>
        <translation>Fehlend oder fehlerhaft: %1.</translation>
    </message>
    <message>
        <source>The option &quot;Game folders&quot; (-rompath %1) makes MAME look there instead of its own ROM folders:
%2</source>
        <extracomment>&quot;Game folders&quot; is the caption of the option in the options dialog; %1 the folders the option gives, %2 MAME&apos;s own ROM folders, one a line.</extracomment>
        <translation>Die Option „Game folders“ (-rompath %1) lässt MAME dort statt in seinen eigenen ROM-Ordnern suchen:
%2</translation>
    </message>
    <message>
        <source>MAME looks for them in the folders that its -rompath option names (the option &quot;Game folders&quot; gives it MAME&apos;s folder).</source>
        <extracomment>&quot;Game folders&quot; is the caption of the option in the options dialog.</extracomment>
        <translation>MAME sucht sie in den Ordnern, die seine Option -rompath nennt (die Option „Game folders“ setzt sie auf den Ordner von MAME).</translation>
    </message>
    <message>
        <source>MAME refused one of the default options for &quot;%1&quot;.</source>
        <extracomment>%1 is the game&apos;s description.</extracomment>
        <translation>MAME hat eine der Standardoptionen für „%1“ abgelehnt.</translation>
    </message>
    <message>
        <source>MAME refused the option %1 for &quot;%2&quot;.</source>
        <extracomment>%1 is the option as MAME names it (-bogus), %2 the game&apos;s description.</extracomment>
        <translation>MAME hat die Option %1 für „%2“ abgelehnt.</translation>
    </message>
    <message>
        <source>It comes from the option &quot;%1&quot; (ITEM%2 of section &quot;Default&quot;): change or switch it off in File &gt; Default options.</source>
        <extracomment>%1 is the option&apos;s caption as the user named it; ITEM%2 and &quot;Default&quot; name a key and a section of the settings file (keep them); &quot;File &gt; Default options&quot; is the menu command.</extracomment>
        <translation>Sie stammt aus der Option „%1“ (ITEM%2 im Abschnitt „Default“): Ändern oder deaktivieren Sie sie unter Datei &gt; Standardoptionen.</translation>
    </message>
    <message>
        <source>MAME stopped &quot;%1&quot; because the machine %2 failed MAME&apos;s validity checks.</source>
        <extracomment>%1 is the game&apos;s description, %2 MAME&apos;s name for the machine.</extracomment>
        <translation>MAME hat „%1“ abgebrochen, weil die Maschine %2 die Gültigkeitsprüfung von MAME nicht bestanden hat.</translation>
    </message>
    <message>
        <source>MAME stopped with a fatal error while starting &quot;%1&quot;.</source>
        <translation>MAME ist beim Starten von „%1“ mit einem schweren Fehler abgebrochen.</translation>
    </message>
    <message>
        <source>MAME could not initialise a device (video, sound or input) for &quot;%1&quot;.</source>
        <translation>MAME konnte für „%1“ ein Gerät (Video, Ton oder Eingabe) nicht initialisieren.</translation>
    </message>
    <message>
        <source>MAME does not know a machine named &quot;%1&quot;, the directory of &quot;%2&quot;.</source>
        <extracomment>%1 is the game&apos;s directory (MAME&apos;s name for the machine), %2 its description.</extracomment>
        <translation>MAME kennt keine Maschine namens „%1“ (das Verzeichnis von „%2“).</translation>
    </message>
    <message>
        <source>MAME suggests: %1.</source>
        <extracomment>%1 is a list of machine names.</extracomment>
        <translation>MAME schlägt vor: %1.</translation>
    </message>
    <message>
        <source>MAME takes the game&apos;s directory as the machine&apos;s name.</source>
        <translation>MAME verwendet das Verzeichnis des Spiels als Namen der Maschine.</translation>
    </message>
    <message>
        <source>MAME ended with exit code %1 while running &quot;%2&quot;.</source>
        <extracomment>%1 is MAME&apos;s exit code, %2 the game&apos;s description.</extracomment>
        <translation>MAME wurde beim Ausführen von „%2“ mit Exit-Code %1 beendet.</translation>
    </message>
    <message>
        <source>MAME crashed while running &quot;%1&quot;.</source>
        <translation>MAME ist beim Ausführen von „%1“ abgestürzt.</translation>
    </message>
    <message>
        <source>MAME crashed while running &quot;%1&quot; (%2).</source>
        <extracomment>%1 is the game&apos;s description, %2 the signal&apos;s name.</extracomment>
        <translation>MAME ist beim Ausführen von „%1“ abgestürzt (%2).</translation>
    </message>
    <message>
        <source>MAME was ended by a signal while running &quot;%1&quot; (%2).</source>
        <translation>MAME wurde beim Ausführen von „%1“ durch ein Signal beendet (%2).</translation>
    </message>
    <message>
        <source>Command line: %1
MAME&apos;s folder: %2</source>
        <extracomment>%1 is the command that started MAME, %2 the folder MAME ran in.</extracomment>
        <translation>Befehlszeile: %1
MAME-Ordner: %2</translation>
    </message>
    <message>
        <source>Crashed</source>
        <translation>Abgestürzt</translation>
    </message>
    <message>
        <source>Ended by signal %1 (%2)</source>
        <extracomment>%1 is the signal&apos;s number, %2 its name.</extracomment>
        <translation>Durch Signal %1 beendet (%2)</translation>
    </message>
    <message>
        <source>Exit code: %1</source>
        <translation>Exit-Code: %1</translation>
    </message>
    <message>
        <source>MAME&apos;s output:</source>
        <translation>Ausgabe von MAME:</translation>
    </message>
    <message>
        <source>MAME&apos;s errors:</source>
        <translation>Fehlermeldungen von MAME:</translation>
    </message>
</context>
<context>
    <name>MameLocation</name>
    <message>
        <source>Invalid MAME drive letter. Check Setup.</source>
        <translation>Ungültiger Laufwerksbuchstabe für MAME. Prüfen Sie die Einstellungen.</translation>
    </message>
    <message>
        <source>MAME path not found. Check Setup.</source>
        <translation>MAME-Pfad nicht gefunden. Prüfen Sie die Einstellungen.</translation>
    </message>
</context>
<context>
    <name>MameNames</name>
    <message numerus="yes">
        <source>%Ln games named from MAME&apos;s list.</source>
        <extracomment>The English form for one is &quot;1 game named from MAME&apos;s list.&quot;.</extracomment>
        <translation>
            <numerusform>%Ln Spiel nach der Liste von MAME benannt.</numerusform>
            <numerusform>%Ln Spiele nach der Liste von MAME benannt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games with a description of their own, left as they are.</source>
        <extracomment>The English form for one is &quot;1 game with a description of their own, left as they are.&quot;.</extracomment>
        <translation>
            <numerusform>%Ln Spiel mit eigener Beschreibung, unverändert gelassen.</numerusform>
            <numerusform>%Ln Spiele mit eigener Beschreibung, unverändert gelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games whose folder is no machine that MAME knows.</source>
        <extracomment>The English form for one is &quot;1 game whose folder is no machine that MAME knows.&quot;.</extracomment>
        <translation>
            <numerusform>%Ln Spiel, dessen Verzeichnis keine Maschine ist, die MAME kennt.</numerusform>
            <numerusform>%Ln Spiele, deren Verzeichnis keine Maschine ist, die MAME kennt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games whose name from MAME could not be stored with it.</source>
        <extracomment>The English form for one is &quot;1 game whose name from MAME could not be stored with it.&quot;.</extracomment>
        <translation>
            <numerusform>%Ln Spiel, dessen Name von MAME nicht gespeichert werden konnte.</numerusform>
            <numerusform>%Ln Spiele, deren Name von MAME nicht gespeichert werden konnte.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayRecords</name>
    <message>
        <source>under a minute</source>
        <translation>unter einer Minute</translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <extracomment>The English form for one is &quot;1 minute&quot;.</extracomment>
        <translation>
            <numerusform>%Ln Minute</numerusform>
            <numerusform>%Ln Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 hours</source>
        <extracomment>%1 is a number of hours with one decimal, such as 2.5.</extracomment>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>Never played</source>
        <translation>Nie gespielt</translation>
    </message>
    <message numerus="yes">
        <source>Played %Ln times, %1 in all</source>
        <extracomment>%1 is the time played in all, such as &quot;21 minutes&quot;. The English form for one play is &quot;Played once, %1 in all&quot;.</extracomment>
        <translation>
            <numerusform>Einmal gespielt, insgesamt %1</numerusform>
            <numerusform>%Ln-mal gespielt, insgesamt %1</numerusform>
        </translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm</source>
        <extracomment>How the time a game was last played is written (QDateTime format).</extracomment>
        <translation>dd.MM.yyyy HH:mm</translation>
    </message>
    <message numerus="yes">
        <source>Played %Ln times, last on %1, %2 in all</source>
        <extracomment>%1 is when the game was last played, %2 the time played in all, such as &quot;21 minutes&quot;. The English form for one play is &quot;Played once, last on %1, %2 in all&quot;.</extracomment>
        <translation>
            <numerusform>Einmal gespielt, zuletzt am %1, insgesamt %2</numerusform>
            <numerusform>%Ln-mal gespielt, zuletzt am %1, insgesamt %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewPicture</name>
    <message>
        <source>Game preview %1 is a JPEG picture, which this Zarvel cannot show. Save it as PNG or BMP to see it here.</source>
        <extracomment>%1 is the picture&apos;s file</extracomment>
        <translation>Die Spielvorschau %1 ist ein JPEG-Bild, das dieses Zarvel nicht anzeigen kann. Speichern Sie es als PNG oder BMP, um es hier zu sehen.</translation>
    </message>
    <message>
        <source>Game preview not found.</source>
        <translation>Spielvorschau nicht gefunden.</translation>
    </message>
    <message>
        <source>Game Picture</source>
        <translation>Spielbild</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Title Screen</source>
        <translation>Titelbild</translation>
    </message>
    <message>
        <source>Flyer</source>
        <extracomment>An advertising leaflet of the arcade game</extracomment>
        <translation>Flyer</translation>
    </message>
    <message>
        <source>Cabinet</source>
        <extracomment>The arcade machine&apos;s cabinet</extracomment>
        <translation>Gehäuse</translation>
    </message>
    <message>
        <source>Marquee</source>
        <extracomment>The lit sign above an arcade machine&apos;s screen</extracomment>
        <translation>Marquee</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>PCB</source>
        <extracomment>The printed circuit board of the arcade machine</extracomment>
        <translation>Platine</translation>
    </message>
    <message>
        <source>Ends</source>
        <extracomment>Pictures of the game&apos;s endings</extracomment>
        <translation>Endsequenzen</translation>
    </message>
    <message>
        <source>Bosses</source>
        <translation>Bosse</translation>
    </message>
    <message>
        <source>How To</source>
        <extracomment>The game&apos;s own screen that shows how to play</extracomment>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>The game&apos;s high score screen</extracomment>
        <translation>Highscores</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>The game&apos;s screen where a player or team is chosen (a noun)</extracomment>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Versus</source>
        <extracomment>The game&apos;s screen before a fight, showing both opponents</extracomment>
        <translation>Versus</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Game Over</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Cover</source>
        <extracomment>The cover of the game&apos;s box</extracomment>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Artwork Preview</source>
        <extracomment>A picture of the game with MAME&apos;s artwork (bezels, backdrops) around its screen</extracomment>
        <translation>Artwork-Vorschau</translation>
    </message>
</context>
<context>
    <name>ProgramRun</name>
    <message>
        <source>Zarvel could not make a file for MAME&apos;s output in any temporary folder (%1): %2</source>
        <extracomment>%1 is a list of folders, %2 the system&apos;s reason.</extracomment>
        <translation>Zarvel konnte in keinem temporären Ordner (%1) eine Datei für die Ausgabe von MAME anlegen: %2</translation>
    </message>
    <message>
        <source>%1 could not be run: %2</source>
        <extracomment>%1 is the program, %2 the system&apos;s reason.</extracomment>
        <translation>%1 konnte nicht ausgeführt werden: %2</translation>
    </message>
</context>
<context>
    <name>RecoveryMerge</name>
    <message>
        <source>[%1] %2: another program had set &quot;%3&quot;; yours, &quot;%4&quot;, is kept.</source>
        <translation>[%1] %2: Ein anderes Programm hatte „%3“ gesetzt; Ihr Wert „%4“ bleibt erhalten.</translation>
    </message>
    <message>
        <source>Game %1: another program had changed it too; both versions are kept.</source>
        <extracomment>%1 is a game&apos;s description.</extracomment>
        <translation>Spiel %1: Ein anderes Programm hatte es ebenfalls geändert; beide Fassungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>It could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>RomAudit</name>
    <message>
        <source>good</source>
        <extracomment>A game&apos;s ROMs as MAME found them.</extracomment>
        <translation>gut</translation>
    </message>
    <message>
        <source>best available</source>
        <extracomment>A game&apos;s ROMs as MAME found them: not a perfect set, the best one known.</extracomment>
        <translation>bestmöglich</translation>
    </message>
    <message>
        <source>needs no ROMs</source>
        <translation>braucht keine ROMs</translation>
    </message>
    <message>
        <source>bad</source>
        <extracomment>A game&apos;s ROMs as MAME found them.</extracomment>
        <translation>fehlerhaft</translation>
    </message>
    <message>
        <source>not a machine MAME knows</source>
        <translation>keine Maschine, die MAME kennt</translation>
    </message>
    <message>
        <source>not checked</source>
        <extracomment>A game&apos;s ROMs, not yet checked by MAME.</extracomment>
        <translation>nicht geprüft</translation>
    </message>
    <message numerus="yes">
        <source>%Ln good</source>
        <translation>
            <numerusform>%Ln gut</numerusform>
            <numerusform>%Ln gut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln best available</source>
        <translation>
            <numerusform>%Ln bestmöglich</numerusform>
            <numerusform>%Ln bestmöglich</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln need(s) no ROMs</source>
        <translation>
            <numerusform>%Ln braucht keine ROMs</numerusform>
            <numerusform>%Ln brauchen keine ROMs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln bad</source>
        <translation>
            <numerusform>%Ln fehlerhaft</numerusform>
            <numerusform>%Ln fehlerhaft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not found</source>
        <translation>
            <numerusform>%Ln nicht gefunden</numerusform>
            <numerusform>%Ln nicht gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln unknown to MAME</source>
        <translation>
            <numerusform>%Ln MAME unbekannt</numerusform>
            <numerusform>%Ln MAME unbekannt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not checked</source>
        <translation>
            <numerusform>%Ln nicht geprüft</numerusform>
            <numerusform>%Ln nicht geprüft</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>Settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the settings file, %2 the reason it could not be saved.</extracomment>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.

%2</translation>
    </message>
</context>
<context>
    <name>WindowsError</name>
    <message>
        <source>Windows error %1</source>
        <extracomment>%1 is the number of an error that Windows has no text for.</extracomment>
        <translation>Windows-Fehler %1</translation>
    </message>
</context>
<context>
    <name>WriteLock</name>
    <message>
        <source>The lock file %1 cannot be made.</source>
        <translation>Die Sperrdatei %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be locked (Windows error %2).</source>
        <extracomment>%1 is the lock file, %2 the number of Windows&apos; error.</extracomment>
        <translation>Die Sperrdatei %1 kann nicht gesperrt werden (Windows-Fehler %2).</translation>
    </message>
    <message>
        <source>The lock file %1 is a symbolic link, which is never followed.</source>
        <translation>Die Sperrdatei %1 ist ein symbolischer Link; solchen Links wird nie gefolgt.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be opened: %2</source>
        <extracomment>%1 is the lock file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Sperrdatei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made: %2</source>
        <translation>Die Sperrdatei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The lock file %1 is neither a file nor a folder.</source>
        <translation>Die Sperrdatei %1 ist weder eine Datei noch ein Ordner.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be locked: %2</source>
        <extracomment>%1 is the lock file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Sperrdatei %1 kann nicht gesperrt werden: %2</translation>
    </message>
</context>
<context>
    <name>zarvel::AboutDialog</name>
    <message>
        <source>About Zarvel</source>
        <translation>Über Zarvel</translation>
    </message>
    <message>
        <source>Zarvel %1, a front end for MAME</source>
        <extracomment>%1 is the program&apos;s version, e.g. 1.4.0</extracomment>
        <translation>Zarvel %1, ein MAME-Frontend</translation>
    </message>
    <message>
        <source>Written by the Zarvel developers</source>
        <translation>Von den Zarvel-Entwicklern</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <extracomment>%1 is the version of the Qt library, e.g. 6.4.2</extracomment>
        <translation>Erstellt mit Qt %1</translation>
    </message>
    <message>
        <source>MAME: %1</source>
        <extracomment>%1 is the web address of the MAME project</extracomment>
        <translation>MAME: %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <extracomment>%1 is the path of the settings file in use</extracomment>
        <translation>Einstellungen: %1</translation>
    </message>
    <message>
        <source>Open &amp;Folder</source>
        <translation>Or&amp;dner öffnen</translation>
    </message>
    <message>
        <source>The folder could not be opened.</source>
        <translation>Der Ordner ließ sich nicht öffnen.</translation>
    </message>
</context>
<context>
    <name>zarvel::Catalogue</name>
    <message>
        <source>Description</source>
        <extracomment>The game list&apos;s column of game descriptions.</extracomment>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>A game&apos;s texts cannot contain &quot;;&quot;.</source>
        <translation>Die Texte eines Spiels dürfen kein „;“ enthalten.</translation>
    </message>
    <message>
        <source>A game&apos;s texts cannot contain line breaks.</source>
        <translation>Die Texte eines Spiels dürfen keine Zeilenumbrüche enthalten.</translation>
    </message>
    <message>
        <source>A game&apos;s texts cannot contain NUL characters, which the settings file cannot store; one came from the file itself. Retype the text to remove it.</source>
        <translation>Die Texte eines Spiels dürfen keine NUL-Zeichen enthalten, da die Einstellungsdatei sie nicht speichern kann; eines stammt aus der Datei selbst. Geben Sie den Text neu ein, um es zu entfernen.</translation>
    </message>
    <message>
        <source>The description, directory and preview path together are %1 characters long; at most %2 can be stored.</source>
        <translation>Beschreibung, Verzeichnis und Vorschaupfad sind zusammen %1 Zeichen lang; höchstens %2 können gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>zarvel::DirectoryDialog</name>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>zarvel::ExitSave</name>
    <message>
        <source>%1

This session&apos;s changes are kept until you choose: try again, quit without saving them, or go back to Zarvel.</source>
        <extracomment>%1 says why the settings could not be saved</extracomment>
        <translation>%1

Die Änderungen dieser Sitzung bleiben erhalten, bis Sie wählen: erneut versuchen, ohne Speichern beenden oder zu Zarvel zurückkehren.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Erneut versuchen</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>&amp;Ohne Speichern beenden</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Your last session ended with the system before its changes could be saved in %1. They were kept in %2.

Bring them back now?</source>
        <extracomment>%1 is the settings file, %2 the recovery file beside it</extracomment>
        <translation>Ihre letzte Sitzung wurde mit dem System beendet, bevor ihre Änderungen in %1 gespeichert werden konnten. Sie wurden in %2 aufbewahrt.

Jetzt wiederherstellen?</translation>
    </message>
    <message>
        <source>&amp;Bring Back</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Ask &amp;Later</source>
        <translation>&amp;Später fragen</translation>
    </message>
    <message>
        <source>Your changes are back. Another program had changed some of the same things since:

%1</source>
        <extracomment>%1 lists the changed things, one a line</extracomment>
        <translation>Ihre Änderungen sind wiederhergestellt. Ein anderes Programm hatte inzwischen einiges davon ebenfalls geändert:

%1</translation>
    </message>
</context>
<context>
    <name>zarvel::FindDialog</name>
    <message>
        <source>Find game among the %1</source>
        <extracomment>%1 names the games the list shows, such as &quot;favourites&quot;.</extracomment>
        <translation>Spiel suchen unter den %1</translation>
    </message>
    <message>
        <source>Find game</source>
        <translation>Spiel suchen</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Matching games</source>
        <translation>Passende Spiele</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>%1 of %2 %3 match</source>
        <extracomment>%1 games match out of %2 shown; %3 names the games shown, such as &quot;favourites&quot;.</extracomment>
        <translation>%1 von %2 %3 gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln games match</source>
        <translation>
            <numerusform>%1 von %Ln Spiel gefunden</numerusform>
            <numerusform>%1 von %Ln Spielen gefunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zarvel::GameEditorDialog</name>
    <message>
        <source>Add</source>
        <extracomment>The dialog&apos;s title until it is told whether it adds or edits a game.</extracomment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit game</source>
        <translation>Spiel bearbeiten</translation>
    </message>
    <message>
        <source>Add game</source>
        <translation>Spiel hinzufügen</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Verzeichnis:</translation>
    </message>
    <message>
        <source>Preview path:</source>
        <translation>Vorschaupfad:</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Verzeichnis wählen</translation>
    </message>
    <message>
        <source>Choose preview file</source>
        <translation>Vorschaudatei wählen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>%1 is already on the list as %2</source>
        <extracomment>%1 is a game&apos;s directory, %2 the description it has on the list.</extracomment>
        <translation>%1 ist bereits als %2 in der Liste</translation>
    </message>
    <message>
        <source>Preview file</source>
        <translation>Vorschaudatei</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
</context>
<context>
    <name>zarvel::GameFilter</name>
    <message>
        <source>favourites</source>
        <extracomment>Fills &quot;Find game among the %1&quot; and &quot;%1 of %2 %3 match&quot;.</extracomment>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>played games</source>
        <extracomment>Fills &quot;Find game among the %1&quot; and &quot;%1 of %2 %3 match&quot;.</extracomment>
        <translation>gespielten Spielen</translation>
    </message>
    <message>
        <source>games that will play</source>
        <extracomment>Fills &quot;Find game among the %1&quot; and &quot;%1 of %2 %3 match&quot;.</extracomment>
        <translation>spielbaren Spielen</translation>
    </message>
    <message>
        <source>games shown</source>
        <extracomment>Fills &quot;Find game among the %1&quot; and &quot;%1 of %2 %3 match&quot;.</extracomment>
        <translation>angezeigten Spielen</translation>
    </message>
</context>
<context>
    <name>zarvel::GameListView</name>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
</context>
<context>
    <name>zarvel::GameScan</name>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>Ends a list of names cut short: how many names are not shown.</extracomment>
        <translation>
            <numerusform>und %Ln weiterer</numerusform>
            <numerusform>und %Ln weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing new in MAME&apos;s folders</source>
        <translation>Nichts Neues in den Ordnern von MAME</translation>
    </message>
    <message>
        <source>Auto Scan added %1</source>
        <extracomment>%1 is a number of games, such as &quot;2 games&quot;.</extracomment>
        <translation>Auto-Scan hat %1 hinzugefügt</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins a further clause to Auto Scan&apos;s summary.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln BIOS sets and devices passed over</source>
        <extracomment>The English form for one is &quot;1 BIOS set or device passed over&quot;.</extracomment>
        <translation>
            <numerusform>%Ln BIOS-Set oder Gerät übersprungen</numerusform>
            <numerusform>%Ln BIOS-Sets und Geräte übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files in MAME&apos;s ROM folders are no machines MAME knows</source>
        <extracomment>The English form for one is &quot;1 file in MAME&apos;s ROM folders is no machine MAME knows&quot;.</extracomment>
        <translation>
            <numerusform>%Ln Datei in den ROM-Ordnern von MAME ist keine Maschine, die MAME kennt</numerusform>
            <numerusform>%Ln Dateien in den ROM-Ordnern von MAME sind keine Maschinen, die MAME kennt</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed over:
%1</source>
        <extracomment>%1 is a list of file names, one a line.</extracomment>
        <translation>Übersprungen:
%1</translation>
    </message>
    <message>
        <source>Not games (BIOS sets, devices):
%1</source>
        <extracomment>%1 is a list of machine names, one a line.</extracomment>
        <translation>Keine Spiele (BIOS-Sets, Geräte):
%1</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Ends Auto Scan&apos;s summary.</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>zarvel::GameStarter</name>
    <message>
        <source>%1 is starting…</source>
        <extracomment>%1 is the game&apos;s description.</extracomment>
        <translation>%1 startet bereits…</translation>
    </message>
    <message>
        <source>Starting %1…</source>
        <extracomment>%1 is the game&apos;s description.</extracomment>
        <translation>%1 wird gestartet…</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the game&apos;s description, %2 what was played of it, such as &quot;Played 3 times, ...&quot;.</extracomment>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>zarvel::GameTextPanel</name>
    <message>
        <source>%1 (of its parent, %2)</source>
        <extracomment>A heading over a clone&apos;s text taken from its parent: %1 is the heading (History, Commands...), %2 the parent&apos;s short name</extracomment>
        <translation>%1 (vom Original, %2)</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>The frame under the preview that shows the game&apos;s history and other texts</extracomment>
        <translation>Geschichte</translation>
    </message>
    <message>
        <source>Reading MAME&apos;s history files…</source>
        <translation>History-Dateien von MAME werden gelesen…</translation>
    </message>
    <message>
        <source>MAME Information</source>
        <extracomment>The heading over what MAME&apos;s information file says of the game</extracomment>
        <translation>MAME-Informationen</translation>
    </message>
    <message>
        <source>Commands</source>
        <extracomment>The heading over the game&apos;s controls and moves, from MAME&apos;s command file</extracomment>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>MAME&apos;s history files tell nothing of this game.</source>
        <translation>Die History-Dateien von MAME sagen nichts über dieses Spiel.</translation>
    </message>
    <message>
        <source>No history files were found. Put history.xml, mameinfo.dat or command.dat in MAME&apos;s history folder to read about the games here.</source>
        <translation>Es wurden keine History-Dateien gefunden. Legen Sie history.xml, mameinfo.dat oder command.dat in den History-Ordner von MAME, um hier über die Spiele zu lesen.</translation>
    </message>
</context>
<context>
    <name>zarvel::GamesPanel</name>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Press Auto Scan to find your games.</source>
        <extracomment>Said in the empty game list; Auto Scan is the button&apos;s caption</extracomment>
        <translation>Klicken Sie auf Auto-Scan, um Ihre Spiele zu finden.</translation>
    </message>
    <message>
        <source>Choose MAME in File &gt; Setup, then press Auto Scan.</source>
        <translation>Wählen Sie MAME unter Datei &gt; Einstellungen aus und klicken Sie dann auf Auto-Scan.</translation>
    </message>
</context>
<context>
    <name>zarvel::HelpWindow</name>
    <message>
        <source>On %1</source>
        <extracomment>Begins the user guide&apos;s paragraphs for one system (%1 is Linux or Windows); the translated guide&apos;s paragraphs begin with the same words in bold</extracomment>
        <translation>Unter %1</translation>
    </message>
    <message>
        <source>Zarvel Help</source>
        <translation>Zarvel-Hilfe</translation>
    </message>
</context>
<context>
    <name>zarvel::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Same as the Desktop</source>
        <extracomment>Help &gt; Language: the language of the desktop, whichever it is</extracomment>
        <translation>&amp;Wie der Desktop</translation>
    </message>
    <message>
        <source>Zarvel will speak the desktop&apos;s language from its next start.</source>
        <translation>Zarvel verwendet ab dem nächsten Start die Sprache des Desktops.</translation>
    </message>
    <message>
        <source>Zarvel will speak %1 from its next start.</source>
        <translation>Zarvel verwendet ab dem nächsten Start %1.</translation>
    </message>
</context>
<context>
    <name>zarvel::LibraryBar</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A filter&apos;s choice with the number of games that have it: &quot;Namco (12)&quot;, &quot;1980s (5)&quot;</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Any</source>
        <extracomment>A filter&apos;s choice that lets every game show</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Filters</source>
        <extracomment>The filter bar&apos;s name, as the window&apos;s list of toolbars shows it</extracomment>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Search games</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Shows the games whose description or directory holds these words (Ctrl+K; Esc clears)</source>
        <translation>Zeigt die Spiele, deren Beschreibung oder Verzeichnis diese Wörter enthält (Strg+K; Esc leert)</translation>
    </message>
    <message>
        <source>&amp;Working only</source>
        <translation>Nur la&amp;uffähige</translation>
    </message>
    <message>
        <source>Only games whose emulation MAME calls working or imperfect</source>
        <translation>Nur Spiele, deren Emulation MAME als lauffähig oder mangelhaft einstuft</translation>
    </message>
    <message>
        <source>&amp;Years:</source>
        <extracomment>The filter of the years games came out in</extracomment>
        <translation>&amp;Jahre:</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <extracomment>The filter of how many players games take</extracomment>
        <translation>S&amp;pieler:</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <extracomment>The Players filter&apos;s last choice: games for four players or more</extracomment>
        <translation>%1 oder mehr</translation>
    </message>
    <message>
        <source>C&amp;ontrols:</source>
        <extracomment>The filter of the kinds of control games have (joystick, trackball...)</extracomment>
        <translation>S&amp;teuerung:</translation>
    </message>
    <message>
        <source>Manufac&amp;turer:</source>
        <translation>He&amp;rsteller:</translation>
    </message>
    <message>
        <source>Cate&amp;gory:</source>
        <extracomment>The filter of the games&apos; genres, from MAME&apos;s category files</extracomment>
        <translation>&amp;Kategorie:</translation>
    </message>
    <message>
        <source>Only games of this category, as MAME&apos;s category files (catver.ini) name it</source>
        <translation>Nur Spiele dieser Kategorie, wie die Kategoriedateien von MAME (catver.ini) sie nennen</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <extracomment>A range of years the filter keeps: &quot;1983–1987&quot;</extracomment>
        <translation>%1–%2</translation>
    </message>
</context>
<context>
    <name>zarvel::MainWindow</name>
    <message>
        <source>Deleted %1. Ctrl+Z brings it back.</source>
        <extracomment>%1 is the game&apos;s description; Ctrl+Z is the key of Edit &gt; Undo</extracomment>
        <translation>%1 gelöscht. Strg+Z stellt es wieder her.</translation>
    </message>
    <message>
        <source>Brought back %1.</source>
        <translation>%1 wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>zarvel::Mame</name>
    <message>
        <source>MAME could not be started.

%1</source>
        <translation>MAME konnte nicht gestartet werden.

%1</translation>
    </message>
    <message>
        <source>Asking MAME where it keeps its files…</source>
        <translation>MAME wird gefragt, wo es seine Dateien ablegt…</translation>
    </message>
    <message>
        <source>MAME&apos;s configuration</source>
        <extracomment>What MAME was asked for, as in &quot;MAME crashed while running &quot;%1&quot;.&quot;</extracomment>
        <translation>Konfiguration von MAME</translation>
    </message>
    <message>
        <source>MAME could not tell where it keeps its files.</source>
        <translation>MAME konnte nicht angeben, wo es seine Dateien ablegt.</translation>
    </message>
    <message>
        <source>Reading MAME&apos;s list of machines…</source>
        <translation>Maschinenliste von MAME wird gelesen…</translation>
    </message>
    <message>
        <source>MAME&apos;s list of machines</source>
        <extracomment>What MAME was asked for, as in &quot;MAME crashed while running &quot;%1&quot;.&quot;</extracomment>
        <translation>Maschinenliste von MAME</translation>
    </message>
    <message>
        <source>MAME could not list its machines.</source>
        <translation>MAME konnte seine Maschinen nicht auflisten.</translation>
    </message>
    <message>
        <source>Reading MAME&apos;s facts about its machines…</source>
        <translation>Maschinendaten von MAME werden gelesen…</translation>
    </message>
    <message>
        <source>MAME&apos;s machine facts</source>
        <extracomment>What MAME was asked for, as in &quot;MAME crashed while running &quot;%1&quot;.&quot;</extracomment>
        <translation>Maschinendaten von MAME</translation>
    </message>
    <message>
        <source>MAME could not tell the facts about its machines.</source>
        <translation>MAME konnte die Daten seiner Maschinen nicht liefern.</translation>
    </message>
</context>
<context>
    <name>zarvel::MameQuery</name>
    <message numerus="yes">
        <source>MAME gave no complete answer within %Ln second(s), so Zarvel stopped it.</source>
        <translation>
            <numerusform>MAME hat innerhalb von %Ln Sekunde keine vollständige Antwort gegeben, daher hat Zarvel es beendet.</numerusform>
            <numerusform>MAME hat innerhalb von %Ln Sekunden keine vollständige Antwort gegeben, daher hat Zarvel es beendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>MAME wrote more than %1 MB in answer, far more than MAME writes, so Zarvel stopped it.</source>
        <extracomment>%1 is a number of megabytes.</extracomment>
        <translation>MAME hat als Antwort mehr als %1 MB geschrieben, weit mehr als MAME sonst schreibt, daher hat Zarvel es beendet.</translation>
    </message>
</context>
<context>
    <name>zarvel::MenuBar</name>
    <message>
        <source>&amp;Description</source>
        <extracomment>View &gt; Sort By: the column of the games&apos; descriptions (their titles)</extracomment>
        <translation>B&amp;eschreibung</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <extracomment>View &gt; Sort By: the column of the year a game came out</extracomment>
        <translation>&amp;Jahr</translation>
    </message>
    <message>
        <source>&amp;Manufacturer</source>
        <translation>&amp;Hersteller</translation>
    </message>
    <message>
        <source>&amp;Status</source>
        <extracomment>View &gt; Sort By: the column of how well MAME emulates a game (working, imperfect...)</extracomment>
        <translation>&amp;Status</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <extracomment>View &gt; Sort By: the column of how many players a game takes</extracomment>
        <translation>S&amp;pieler</translation>
    </message>
    <message>
        <source>&amp;ROMs</source>
        <extracomment>View &gt; Sort By: the column of MAME&apos;s verdict on a game&apos;s ROM files</extracomment>
        <translation>&amp;ROMs</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <extracomment>View &gt; Sort By: the column that marks the user&apos;s favourite games</extracomment>
        <translation>&amp;Favorit</translation>
    </message>
    <message>
        <source>P&amp;lays</source>
        <extracomment>View &gt; Sort By: the column of how many times a game was played</extracomment>
        <translation>&amp;Gespielt</translation>
    </message>
    <message>
        <source>Las&amp;t Played</source>
        <translation>&amp;Zuletzt gespielt</translation>
    </message>
    <message>
        <source>&amp;Category</source>
        <translation>&amp;Kategorie</translation>
    </message>
    <message>
        <source>&amp;Version Added</source>
        <extracomment>View &gt; Sort By: the column of the MAME version that added a game</extracomment>
        <translation>Seit &amp;Version</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>View &gt; Sort By: the column that marks the games with options of their own</extracomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <extracomment>File menu: the program&apos;s settings (where MAME is, its folders)</extracomment>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Default options</source>
        <extracomment>File menu: the MAME options every game starts with</extracomment>
        <translation>&amp;Standardoptionen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo Delete</source>
        <translation>Löschen &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Add game</source>
        <translation>Spiel &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Edi&amp;t game</source>
        <translation>Spiel &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Game &amp;Options…</source>
        <translation>Spiel&amp;optionen…</translation>
    </message>
    <message>
        <source>&amp;Delete game</source>
        <translation>Spiel &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Suchen…</translation>
    </message>
    <message>
        <source>&amp;Search Games</source>
        <translation>Spiele &amp;durchsuchen</translation>
    </message>
    <message>
        <source>&amp;Names from MAME</source>
        <extracomment>Edit menu: takes the games&apos; descriptions from MAME&apos;s list of machines</extracomment>
        <translation>&amp;Namen von MAME</translation>
    </message>
    <message>
        <source>Fa&amp;vourite</source>
        <extracomment>Edit menu: a check mark that makes the selected game one of the user&apos;s favourites</extracomment>
        <translation>&amp;Favorit</translation>
    </message>
    <message>
        <source>Check &amp;ROMs</source>
        <translation>ROMs &amp;prüfen</translation>
    </message>
    <message>
        <source>Check All ROMs A&amp;gain</source>
        <translation>Alle ROMs &amp;erneut prüfen</translation>
    </message>
    <message>
        <source>Auto &amp;Scan</source>
        <translation>Auto-S&amp;can</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <extracomment>Starts the selected game in MAME</extracomment>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;All Games</source>
        <translation>&amp;Alle Spiele</translation>
    </message>
    <message>
        <source>&amp;Favourites Only</source>
        <translation>Nur &amp;Favoriten</translation>
    </message>
    <message>
        <source>&amp;Played Games Only</source>
        <translation>Nur &amp;gespielte Spiele</translation>
    </message>
    <message>
        <source>Games That Will Pla&amp;y</source>
        <translation>Nur s&amp;pielbare Spiele</translation>
    </message>
    <message>
        <source>C&amp;lones as Games of Their Own</source>
        <translation>Klone als &amp;eigene Spiele</translation>
    </message>
    <message>
        <source>Clones &amp;Under Their Parents</source>
        <translation>Klone &amp;unter ihren Originalen</translation>
    </message>
    <message>
        <source>&amp;Hide Clones</source>
        <translation>&amp;Klone ausblenden</translation>
    </message>
    <message>
        <source>Show BIOS Sets and &amp;Devices</source>
        <translation>BIOS-Sets und Ge&amp;räte anzeigen</translation>
    </message>
    <message>
        <source>Hide &amp;Mature Games</source>
        <translation>Spiele für Er&amp;wachsene ausblenden</translation>
    </message>
    <message>
        <source>Hides the games MAME&apos;s category files mark mature</source>
        <translation>Blendet die Spiele aus, die die Kategoriedateien von MAME als nur für Erwachsene kennzeichnen</translation>
    </message>
    <message>
        <source>&amp;Clear Filters</source>
        <translation>Fil&amp;ter zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Sort By</source>
        <translation>&amp;Sortieren nach</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>&amp;Aufsteigend</translation>
    </message>
    <message>
        <source>D&amp;escending</source>
        <translation>A&amp;bsteigend</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Zarvel &amp;Help</source>
        <extracomment>Help menu: the user guide; Zarvel is the program&apos;s name</extracomment>
        <translation>Zarvel-&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: the About box</extracomment>
        <translation>&amp;Über Zarvel</translation>
    </message>
    <message>
        <source>Filter &amp;Bar</source>
        <translation>Filter&amp;leiste</translation>
    </message>
</context>
<context>
    <name>zarvel::OptionsDialog</name>
    <message>
        <source>MAME also looks for a game&apos;s files in the folders beside MAME (a game&apos;s own folder), before its own ROM folders.</source>
        <translation>MAME sucht die Dateien eines Spiels auch in den Ordnern neben MAME (dem eigenen Ordner des Spiels), noch vor seinen eigenen ROM-Ordnern.</translation>
    </message>
    <message>
        <source>The BIOS the game starts with, among those MAME has for it.</source>
        <translation>Das BIOS, mit dem das Spiel startet, aus denen, die MAME dafür kennt.</translation>
    </message>
    <message>
        <source>MAME starts the game without showing its information screen first.</source>
        <translation>MAME startet das Spiel, ohne vorher seinen Informationsbildschirm zu zeigen.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Game Options: %1</source>
        <extracomment>%1 is the game&apos;s description.</extracomment>
        <translation>Spieloptionen: %1</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>Optionsmenü</translation>
    </message>
    <message>
        <source>Current option</source>
        <translation>Aktuelle Option</translation>
    </message>
    <message>
        <source>This option cannot be changed here.</source>
        <translation>Diese Option kann hier nicht geändert werden.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Same as Default options</source>
        <translation>&amp;Wie Standardoptionen</translation>
    </message>
    <message>
        <source>Set for this game</source>
        <translation>Für dieses Spiel festgelegt</translation>
    </message>
    <message>
        <source>Same as Default options</source>
        <translation>Wie Standardoptionen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be changed here.</source>
        <extracomment>%1 is the option&apos;s caption.</extracomment>
        <translation>„%1“ kann hier nicht geändert werden.</translation>
    </message>
    <message>
        <source>%1

The options are kept until you choose: try again, or go back to them.</source>
        <extracomment>%1 says why the settings could not be saved.</extracomment>
        <translation>%1

Die Optionen bleiben erhalten, bis Sie wählen: erneut versuchen oder zu ihnen zurückkehren.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Erneut versuchen</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>zarvel::PictureBox</name>
    <message>
        <source>No preview</source>
        <extracomment>Shown in place of a game&apos;s preview picture when it has none.</extracomment>
        <translation>Keine Vorschau</translation>
    </message>
</context>
<context>
    <name>zarvel::PreviewPanel</name>
    <message>
        <source>Preview</source>
        <extracomment>The frame with the selected game&apos;s picture</extracomment>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The list that chooses which of the game&apos;s pictures is shown</extracomment>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Game facts</source>
        <translation>Spieldaten</translation>
    </message>
</context>
<context>
    <name>zarvel::RecentMenu</name>
    <message>
        <source>&amp;Recently Played</source>
        <translation>&amp;Zuletzt gespielt</translation>
    </message>
    <message>
        <source>No games played yet</source>
        <translation>Noch keine Spiele gespielt</translation>
    </message>
</context>
<context>
    <name>zarvel::RomCheck</name>
    <message>
        <source>ROM check stopped: MAME&apos;s program changed while it ran.</source>
        <translation>ROM-Prüfung abgebrochen: Das Programm von MAME hat sich während der Prüfung geändert.</translation>
    </message>
    <message>
        <source>ROM check stopped.</source>
        <translation>ROM-Prüfung abgebrochen.</translation>
    </message>
    <message>
        <source>Every game&apos;s ROMs are checked, and none changed since.</source>
        <translation>Die ROMs aller Spiele sind geprüft, und keine haben sich seitdem geändert.</translation>
    </message>
    <message>
        <source>MAME could not be started.

%1</source>
        <translation>MAME konnte nicht gestartet werden.

%1</translation>
    </message>
    <message>
        <source>ROMs checked: %1.</source>
        <extracomment>%1 is a number of games (&quot;25 games&quot;).</extracomment>
        <translation>ROMs geprüft: %1.</translation>
    </message>
    <message>
        <source>ROMs checked: %1: %2.</source>
        <extracomment>%1 is a number of games (&quot;25 games&quot;), %2 how many are in each state (&quot;20 good, 2 bad, 3 not found&quot;).</extracomment>
        <translation>ROMs geprüft: %1: %2.</translation>
    </message>
    <message>
        <source>MAME crashed while checking the ROMs.</source>
        <translation>MAME ist beim Prüfen der ROMs abgestürzt.</translation>
    </message>
    <message>
        <source>MAME could not check the ROMs (exit code %1).</source>
        <translation>MAME konnte die ROMs nicht prüfen (Exit-Code %1).</translation>
    </message>
    <message>
        <source>ROM check stopped; what MAME said so far is kept.</source>
        <translation>ROM-Prüfung abgebrochen; die bisherigen Ergebnisse von MAME bleiben erhalten.</translation>
    </message>
</context>
<context>
    <name>zarvel::Session</name>
    <message>
        <source>Settings could not be read from %1.

%2

Zarvel starts without them.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason</extracomment>
        <translation>Die Einstellungen konnten nicht aus %1 gelesen werden.

%2

Zarvel startet ohne sie.</translation>
    </message>
    <message>
        <source>Settings cannot be saved in %1.

%2

Zarvel starts, but what you change is not kept until this is put right.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason</extracomment>
        <translation>Die Einstellungen können nicht in %1 gespeichert werden.

%2

Zarvel startet, aber Ihre Änderungen werden erst gespeichert, wenn dies behoben ist.</translation>
    </message>
    <message>
        <source>MAME is missing: %1 is not there. Check Setup.</source>
        <extracomment>%1 is MAME&apos;s program file</extracomment>
        <translation>MAME fehlt: %1 ist nicht vorhanden. Prüfen Sie die Einstellungen.</translation>
    </message>
    <message>
        <source>%1 is a favourite.</source>
        <extracomment>%1 is the game&apos;s description</extracomment>
        <translation>%1 ist ein Favorit.</translation>
    </message>
    <message>
        <source>%1 is no longer a favourite.</source>
        <extracomment>%1 is the game&apos;s description</extracomment>
        <translation>%1 ist kein Favorit mehr.</translation>
    </message>
</context>
<context>
    <name>zarvel::SetupDialog</name>
    <message>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>MAME Path:</source>
        <translation>MAME-Pfad:</translation>
    </message>
    <message>
        <source>Choose MAME</source>
        <translation>MAME wählen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>No MAME was found on this computer.</source>
        <translation>Auf diesem Computer wurde kein MAME gefunden.</translation>
    </message>
    <message>
        <source>No MAME is chosen.</source>
        <translation>Es ist kein MAME ausgewählt.</translation>
    </message>
    <message>
        <source>%1 Download MAME from &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;, unpack it into a folder such as C:\MAME, and choose its mame.exe with &quot;...&quot;.</source>
        <extracomment>%1 says that no MAME was found or chosen; %2 is the address of MAME&apos;s downloads.</extracomment>
        <translation>%1 Laden Sie MAME von &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt; herunter, entpacken Sie es in einen Ordner wie C:\MAME und wählen Sie seine mame.exe mit „...“ aus.</translation>
    </message>
    <message>
        <source>%1 Install your distribution&apos;s MAME package (on Debian: sudo apt install mame), then choose /usr/games/mame with &quot;...&quot;.</source>
        <extracomment>%1 says that no MAME was found or chosen.</extracomment>
        <translation>%1 Installieren Sie das MAME-Paket Ihrer Distribution (unter Debian: sudo apt install mame) und wählen Sie dann /usr/games/mame mit „...“ aus.</translation>
    </message>
    <message>
        <source>There is no program at this path.</source>
        <translation>Unter diesem Pfad gibt es kein Programm.</translation>
    </message>
    <message>
        <source>The program could not be started.</source>
        <translation>Das Programm konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Asking the program whether it is MAME…</source>
        <translation>Das Programm wird gefragt, ob es MAME ist…</translation>
    </message>
    <message>
        <source>MAME %1 answers.</source>
        <extracomment>%1 is MAME&apos;s version, such as 0.251.</extracomment>
        <translation>MAME %1 antwortet.</translation>
    </message>
    <message>
        <source>This program does not answer as MAME does.</source>
        <translation>Dieses Programm antwortet nicht wie MAME.</translation>
    </message>
    <message>
        <source>MAME Path</source>
        <translation>MAME-Pfad</translation>
    </message>
</context>
<context>
    <name>zarvel::StatusPanel</name>
    <message>
        <source>Waiting for another program to finish writing %1…</source>
        <extracomment>%1 is the settings file</extracomment>
        <translation>Es wird gewartet, bis ein anderes Programm %1 fertig geschrieben hat…</translation>
    </message>
    <message>
        <source>%1: %v of %m</source>
        <extracomment>A progress bar&apos;s words: %1 is the work (Checking ROMs), %v how much is done and %m all there is; keep %v and %m as they are</extracomment>
        <translation>%1: %v von %m</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The button that stops the work the status bar shows</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <extracomment>The game count when a filter is on: %1 is how many the list shows, %2 the count of all games (&quot;45,294 games&quot;)</extracomment>
        <translation>%2, davon %1 angezeigt</translation>
    </message>
    <message>
        <source>Stop: %1</source>
        <extracomment>The Stop button&apos;s name for a screen reader: %1 is the work it stops</extracomment>
        <translation>Abbrechen: %1</translation>
    </message>
    <message>
        <source>Stop checking roms</source>
        <extracomment>The Stop button&apos;s name for a screen reader while the ROM check runs</extracomment>
        <translation>ROM-Prüfung abbrechen</translation>
    </message>
    <message>
        <source>Checking ROMs</source>
        <translation>ROM-Prüfung</translation>
    </message>
</context>
<context>
    <name>zarvel::WindowDialogs</name>
    <message>
        <source>Some of the game options of %1 in the settings file cannot be used and are left out:

%2</source>
        <extracomment>%1 is the game&apos;s description, %2 the options left out, one a line</extracomment>
        <translation>Einige Spieloptionen von %1 in der Einstellungsdatei können nicht verwendet werden und werden weggelassen:

%2</translation>
    </message>
    <message>
        <source>Asking MAME…</source>
        <translation>MAME wird gefragt…</translation>
    </message>
</context>
</TS>
