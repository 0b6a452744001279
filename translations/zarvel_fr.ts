<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>a front end for MAME</source>
        <translation>une interface pour MAME</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The new file is in place, but its folder could not be synced: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Le nouveau fichier est en place, mais son dossier n&apos;a pas pu être synchronisé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message numerus="yes">
        <source>%Ln game(s)</source>
        <translation>
            <numerusform>%Ln jeu</numerusform>
            <numerusform>%Ln jeux</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileRead</name>
    <message>
        <source>A folder stands where the file should be.</source>
        <translation>Un dossier se trouve à la place du fichier.</translation>
    </message>
    <message>
        <source>It is not a regular file (a device, a pipe or a socket), so it is neither read nor replaced.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire (c&apos;est un périphérique, un tube ou un socket)&#xa0;; il n&apos;est donc ni lu ni remplacé.</translation>
    </message>
    <message>
        <source>It is larger than %1 bytes, which no such file is, so it is not read.</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>Il dépasse %1&#xa0;octets, ce qu&apos;aucun fichier de ce type ne fait&#xa0;; il n&apos;est donc pas lu.</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>No program &quot;%1&quot; was found in %2 or on the search path.</source>
        <extracomment>%1 is the program&apos;s name, %2 the folder it was looked for in.</extracomment>
        <translation>Aucun programme «&#xa0;%1&#xa0;» n&apos;a été trouvé dans %2 ni dans le chemin de recherche.</translation>
    </message>
    <message>
        <source>The command is empty.</source>
        <translation>La commande est vide.</translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>Incorrect MAME installation.</source>
        <translation>Installation de MAME incorrecte.</translation>
    </message>
    <message>
        <source>MAME path not found. Check Setup.</source>
        <translation>Chemin de MAME introuvable. Vérifiez la configuration.</translation>
    </message>
</context>
<context>
    <name>GameLibrary</name>
    <message>
        <source>Working</source>
        <extracomment>How well MAME emulates a game</extracomment>
        <translation>Fonctionnel</translation>
    </message>
    <message>
        <source>Imperfect</source>
        <extracomment>How well MAME emulates a game: it runs, with faults</extracomment>
        <translation>Imparfait</translation>
    </message>
    <message>
        <source>Not working</source>
        <extracomment>How well MAME emulates a game</extracomment>
        <translation>Non fonctionnel</translation>
    </message>
    <message>
        <source>not known</source>
        <extracomment>A screen reader&apos;s words for an empty cell of the list: the value is not known</extracomment>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>not known yet</source>
        <extracomment>A screen reader&apos;s words for an empty cell: MAME has not told the value yet</extracomment>
        <translation>pas encore connu</translation>
    </message>
    <message>
        <source>not checked</source>
        <extracomment>A screen reader&apos;s words for an empty ROMs cell: the game&apos;s ROMs are not checked</extracomment>
        <translation>non vérifiées</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>A screen reader&apos;s words for an empty Favourite cell: not a favourite</extracomment>
        <translation>non</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A screen reader&apos;s words for an empty Plays cell: never played</extracomment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>A screen reader&apos;s words for an empty Last Played cell</extracomment>
        <translation>jamais</translation>
    </message>
    <message>
        <source>Default options</source>
        <extracomment>A screen reader&apos;s words for an empty Options cell: the game starts with Default options</extracomment>
        <translation>Options par défaut</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of the game list as a screen reader says it: %1 the column&apos;s title, %2 its value</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Column of the game list: the game&apos;s title</extracomment>
        <translation>Description</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Column of the game list: the year the game came out</extracomment>
        <translation>Année</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>Column of the game list: how well MAME emulates the game</extracomment>
        <translation>État</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>Column of the game list: how many players the game takes</extracomment>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>ROMs</source>
        <extracomment>Column of the game list: MAME&apos;s verdict on the game&apos;s ROM files</extracomment>
        <translation>ROM</translation>
    </message>
    <message>
        <source>Favourite</source>
        <extracomment>Column of the game list: whether the game is one of the user&apos;s favourites</extracomment>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Plays</source>
        <extracomment>Column of the game list: how many times the game was played</extracomment>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Last Played</source>
        <extracomment>Column of the game list: when the game was played last</extracomment>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>Category</source>
        <extracomment>Column of the game list: the game&apos;s genre from MAME&apos;s category files</extracomment>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Version Added</source>
        <extracomment>Column of the game list: the MAME version that added the game</extracomment>
        <translation>Version d&apos;ajout</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Column of the game list: whether the game has options of its own</extracomment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Has options of its own</source>
        <extracomment>The Options column&apos;s mark of a game with options of its own, in words</extracomment>
        <translation>A ses propres options</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The Favourite column&apos;s mark of a favourite game</extracomment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Own</source>
        <extracomment>The Options column&apos;s short mark of a game with options of its own</extracomment>
        <translation>Propres</translation>
    </message>
    <message>
        <source>Own options</source>
        <extracomment>The preview&apos;s line for a game with options of its own</extracomment>
        <translation>Options propres</translation>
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
            <numerusform>%Ln joueur</numerusform>
            <numerusform>%Ln joueurs</numerusform>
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
        <translation>Un BIOS</translation>
    </message>
    <message>
        <source>A device, not a game</source>
        <translation>Un périphérique, pas un jeu</translation>
    </message>
    <message>
        <source>MAME does not run it on its own</source>
        <translation>MAME ne le lance pas seul</translation>
    </message>
    <message>
        <source>Clone of %1</source>
        <extracomment>The preview&apos;s line for a clone: %1 the description of the game it is a clone of</extracomment>
        <translation>Clone de %1</translation>
    </message>
</context>
<context>
    <name>GameListNotes</name>
    <message>
        <source>%1, favourite</source>
        <extracomment>A screen reader&apos;s words for a game in the list: %1 the game, then its favourite mark</extracomment>
        <translation>%1, favori</translation>
    </message>
    <message>
        <source>%1, ROMs %2</source>
        <extracomment>A screen reader&apos;s words for a game: %1 the game so far, %2 MAME&apos;s verdict on its ROMs</extracomment>
        <translation>%1, ROM&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, played %Ln time(s)</source>
        <extracomment>A screen reader&apos;s words for a game: %1 the game so far, then how often it was played</extracomment>
        <translation>
            <numerusform>%1, joué %Ln&#xa0;fois</numerusform>
            <numerusform>%1, joué %Ln&#xa0;fois</numerusform>
        </translation>
    </message>
    <message>
        <source>Favourite</source>
        <extracomment>A game&apos;s tooltip: the line that says it is one of the user&apos;s favourites</extracomment>
        <translation>Favori</translation>
    </message>
    <message>
        <source>ROMs: %1</source>
        <extracomment>A game&apos;s tooltip: %1 MAME&apos;s verdict on its ROMs; MAME&apos;s own words follow on lines below</extracomment>
        <translation>ROM&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>GameOptions</name>
    <message>
        <source>%1: no such option in Default options.</source>
        <extracomment>%1 is an option as MAME names it, such as -video.</extracomment>
        <translation>%1&#xa0;: cette option n&apos;existe pas dans les options par défaut.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a value the option takes.</source>
        <extracomment>%1 is an option as MAME names it, such as -video; %2 the value a game set for it.</extracomment>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas une valeur admise par l&apos;option.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <extracomment>%1 is a BIOS set&apos;s description; this set is the one MAME starts by default.</extracomment>
        <translation>%1 (par défaut)</translation>
    </message>
    <message>
        <source>BIOS</source>
        <extracomment>The option that chooses a game&apos;s BIOS set, in the options menu.</extracomment>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be read.</source>
        <extracomment>%1 is a key of the settings file, such as ITEM3; %2 the entry it holds.</extracomment>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» est illisible.</translation>
    </message>
</context>
<context>
    <name>IniDocument</name>
    <message>
        <source>The text holds a line break, which the settings file cannot store.</source>
        <translation>Le texte contient un saut de ligne, que le fichier de paramètres ne peut pas enregistrer.</translation>
    </message>
    <message>
        <source>The section name &quot;%1&quot; cannot be stored in the settings file.</source>
        <translation>Le nom de section «&#xa0;%1&#xa0;» ne peut pas être enregistré dans le fichier de paramètres.</translation>
    </message>
    <message>
        <source>The key name &quot;%1&quot; cannot be stored in the settings file.</source>
        <translation>Le nom de clé «&#xa0;%1&#xa0;» ne peut pas être enregistré dans le fichier de paramètres.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Its symbolic links lead round in a loop.</source>
        <translation>Ses liens symboliques forment une boucle.</translation>
    </message>
    <message>
        <source>No file can be made in the folder %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Aucun fichier ne peut être créé dans le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so it is not replaced.</source>
        <extracomment>%1 is the settings file.</extracomment>
        <translation>%1 n&apos;est pas un fichier ordinaire&#xa0;; il n&apos;est donc pas remplacé.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Another program kept the file locked for too long.</source>
        <translation>Un autre programme a gardé le fichier verrouillé trop longtemps.</translation>
    </message>
</context>
<context>
    <name>KeptFile</name>
    <message>
        <source>It would be larger than %1 bytes, which Zarvel does not read back.</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>Il dépasserait %1&#xa0;octets, taille que Zarvel ne relit pas.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Some of the game options of %1 in the settings file were left out:

%2</source>
        <extracomment>%1 is the game&apos;s description, %2 the options left out, one a line.</extracomment>
        <translation>Certaines options de jeu de %1 dans le fichier de paramètres ont été ignorées&#xa0;:

%2</translation>
    </message>
    <message>
        <source>MAME could not be started.

%1</source>
        <translation>MAME n&apos;a pas pu être lancé.

%1</translation>
    </message>
</context>
<context>
    <name>LibraryChoices</name>
    <message>
        <source>%1s</source>
        <extracomment>A decade, named by its first year: &quot;1980s&quot;</extracomment>
        <translation>Années %1</translation>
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
        <translation>Stick analogique</translation>
    </message>
    <message>
        <source>Buttons only</source>
        <translation>Boutons seuls</translation>
    </message>
    <message>
        <source>Trackball</source>
        <translation>Trackball</translation>
    </message>
    <message>
        <source>Paddle or dial</source>
        <translation>Paddle ou molette</translation>
    </message>
    <message>
        <source>Light gun</source>
        <translation>Pistolet</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Pédale</translation>
    </message>
    <message>
        <source>Positional</source>
        <extracomment>A kind of control: a lever or knob that stops at fixed positions.</extracomment>
        <translation>Levier à positions</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>Any other kind of control.</extracomment>
        <translation>Autre</translation>
    </message>
    <message>
        <source>MAME&apos;s list of machine facts ends too soon.</source>
        <translation>La liste des caractéristiques des machines de MAME s&apos;arrête trop tôt.</translation>
    </message>
    <message>
        <source>MAME&apos;s list of machine facts names no machine.</source>
        <translation>La liste des caractéristiques des machines de MAME ne nomme aucune machine.</translation>
    </message>
    <message>
        <source>MAME wrote more than %1 MB without a complete XML item.</source>
        <extracomment>%1 is a number of megabytes.</extracomment>
        <translation>MAME a écrit plus de %1&#xa0;Mo sans élément XML complet.</translation>
    </message>
    <message>
        <source>MAME&apos;s list of machine facts is no XML Zarvel can read: %1.</source>
        <extracomment>%1 is the XML reader&apos;s own description of the fault.</extracomment>
        <translation>La liste des caractéristiques des machines de MAME n&apos;est pas un XML que Zarvel sait lire&#xa0;: %1.</translation>
    </message>
    <message>
        <source>MAME&apos;s list of machine facts nests deeper than any MAME writes.</source>
        <translation>La liste des caractéristiques des machines de MAME est plus imbriquée que ce qu&apos;écrit MAME.</translation>
    </message>
    <message>
        <source>MAME&apos;s list of machine facts has a machine without a name.</source>
        <translation>La liste des caractéristiques des machines de MAME contient une machine sans nom.</translation>
    </message>
    <message>
        <source>MAME&apos;s list of machine facts names more than %1 machines.</source>
        <translation>La liste des caractéristiques des machines de MAME nomme plus de %1&#xa0;machines.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Add</source>
        <extracomment>The main window&apos;s button that adds a game</extracomment>
        <translation>Aj&amp;outer</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <extracomment>The main window&apos;s button that edits the selected game</extracomment>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>The main window&apos;s button that deletes the selected game</extracomment>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Auto &amp;Scan</source>
        <extracomment>The main window&apos;s button that looks for games in MAME&apos;s folders</extracomment>
        <translation>Anal&amp;yser</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <extracomment>The main window&apos;s button that starts the selected game in MAME</extracomment>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The main window&apos;s button that ends the program</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>MameExit</name>
    <message>
        <source>signal %1</source>
        <extracomment>%1 is a signal&apos;s number.</extracomment>
        <translation>signal %1</translation>
    </message>
    <message>
        <source>MAME could not find all the files of &quot;%1&quot; (the folder, or the .zip or .7z archive, named %2) in this folder:
%3</source>
        <extracomment>%1 is the game&apos;s description, %2 its directory (MAME&apos;s name for the machine), %3 the folder, on a line of its own.</extracomment>
        <translation>MAME n&apos;a pas trouvé tous les fichiers de «&#xa0;%1&#xa0;» (le dossier, ou l&apos;archive .zip ou .7z, nommé %2) dans ce dossier&#xa0;:
%3</translation>
    </message>
    <message>
        <source>MAME could not find all the files of &quot;%1&quot; (the folder, or the .zip or .7z archive, named %2) in these folders:
%3</source>
        <translation>MAME n&apos;a pas trouvé tous les fichiers de «&#xa0;%1&#xa0;» (le dossier, ou l&apos;archive .zip ou .7z, nommé %2) dans ces dossiers&#xa0;:
%3</translation>
    </message>
    <message>
        <source>Missing or wrong: %1.</source>
        <extracomment>%1 is a list of ROM file names and what is wrong with them.</extracomment>
        <translation>Manquants ou incorrects&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The option &quot;Game folders&quot; (-rompath %1) makes MAME look there instead of its own ROM folders:
%2</source>
        <extracomment>&quot;Game folders&quot; is the caption of the option in the options dialog; %1 the folders the option gives, %2 MAME&apos;s own ROM folders, one a line.</extracomment>
        <translation>L&apos;option «&#xa0;Game folders&#xa0;» (-rompath %1) fait chercher MAME à cet endroit au lieu de ses propres dossiers de ROM&#xa0;:
%2</translation>
    </message>
    <message>
        <source>MAME looks for them in the folders that its -rompath option names (the option &quot;Game folders&quot; gives it MAME&apos;s folder).</source>
        <extracomment>&quot;Game folders&quot; is the caption of the option in the options dialog.</extracomment>
        <translation>MAME les cherche dans les dossiers que nomme son option -rompath (l&apos;option «&#xa0;Game folders&#xa0;» lui donne le dossier de MAME).</translation>
    </message>
    <message>
        <source>MAME refused one of the default options for &quot;%1&quot;.</source>
        <extracomment>%1 is the game&apos;s description.</extracomment>
        <translation>MAME a refusé l&apos;une des options par défaut pour «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>MAME refused the option %1 for &quot;%2&quot;.</source>
        <extracomment>%1 is the option as MAME names it (-bogus), %2 the game&apos;s description.</extracomment>
        <translation>MAME a refusé l&apos;option %1 pour «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>It comes from the option &quot;%1&quot; (ITEM%2 of section &quot;Default&quot;): change or switch it off in File &gt; Default options.</source>
        <extracomment>%1 is the option&apos;s caption as the user named it; ITEM%2 and &quot;Default&quot; name a key and a section of the settings file (keep them); &quot;File &gt; Default options&quot; is the menu command.</extracomment>
        <translation>Elle vient de l&apos;option «&#xa0;%1&#xa0;» (ITEM%2 de la section «&#xa0;Default&#xa0;»)&#xa0;: modifiez-la ou désactivez-la dans Fichier &gt; Options par défaut.</translation>
    </message>
    <message>
        <source>MAME stopped &quot;%1&quot; because the machine %2 failed MAME&apos;s validity checks.</source>
        <extracomment>%1 is the game&apos;s description, %2 MAME&apos;s name for the machine.</extracomment>
        <translation>MAME a arrêté «&#xa0;%1&#xa0;» car la machine %2 a échoué aux contrôles de validité de MAME.</translation>
    </message>
    <message>
        <source>MAME stopped with a fatal error while starting &quot;%1&quot;.</source>
        <translation>MAME s&apos;est arrêté sur une erreur fatale au lancement de «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>MAME could not initialise a device (video, sound or input) for &quot;%1&quot;.</source>
        <translation>MAME n&apos;a pas pu initialiser un périphérique (vidéo, son ou entrée) pour «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>MAME does not know a machine named &quot;%1&quot;, the directory of &quot;%2&quot;.</source>
        <extracomment>%1 is the game&apos;s directory (MAME&apos;s name for the machine), %2 its description.</extracomment>
        <translation>MAME ne connaît aucune machine nommée «&#xa0;%1&#xa0;», le dossier de «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>MAME suggests: %1.</source>
        <extracomment>%1 is a list of machine names.</extracomment>
        <translation>MAME suggère&#xa0;: %1.</translation>
    </message>
    <message>
        <source>MAME takes the game&apos;s directory as the machine&apos;s name.</source>
        <translation>MAME prend le dossier du jeu comme nom de la machine.</translation>
    </message>
    <message>
        <source>MAME ended with exit code %1 while running &quot;%2&quot;.</source>
        <extracomment>%1 is MAME&apos;s exit code, %2 the game&apos;s description.</extracomment>
        <translation>MAME s&apos;est terminé avec le code de sortie %1 pendant l&apos;exécution de «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>MAME crashed while running &quot;%1&quot;.</source>
        <translation>MAME s&apos;est arrêté brutalement pendant l&apos;exécution de «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>MAME crashed while running &quot;%1&quot; (%2).</source>
        <extracomment>%1 is the game&apos;s description, %2 the signal&apos;s name.</extracomment>
        <translation>MAME s&apos;est arrêté brutalement pendant l&apos;exécution de «&#xa0;%1&#xa0;» (%2).</translation>
    </message>
    <message>
        <source>MAME was ended by a signal while running &quot;%1&quot; (%2).</source>
        <translation>MAME a été arrêté par un signal pendant l&apos;exécution de «&#xa0;%1&#xa0;» (%2).</translation>
    </message>
    <message>
        <source>Command line: %1
MAME&apos;s folder: %2</source>
        <extracomment>%1 is the command that started MAME, %2 the folder MAME ran in.</extracomment>
        <translation>Ligne de commande&#xa0;: %1
Dossier de MAME&#xa0;: %2</translation>
    </message>
    <message>
        <source>Crashed</source>
        <translation>Arrêt brutal</translation>
    </message>
    <message>
        <source>Ended by signal %1 (%2)</source>
        <extracomment>%1 is the signal&apos;s number, %2 its name.</extracomment>
        <translation>Arrêté par le signal %1 (%2)</translation>
    </message>
    <message>
        <source>Exit code: %1</source>
        <translation>Code de sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>MAME&apos;s output:</source>
        <translation>Sortie de MAME&#xa0;:</translation>
    </message>
    <message>
        <source>MAME&apos;s errors:</source>
        <translation>Erreurs de MAME&#xa0;:</translation>
    </message>
</context>
<context>
    <name>MameLocation</name>
    <message>
        <source>Invalid MAME drive letter. Check Setup.</source>
        <translation>Lettre de lecteur de MAME non valide. Vérifiez la configuration.</translation>
    </message>
    <message>
        <source>MAME path not found. Check Setup.</source>
        <translation>Chemin de MAME introuvable. Vérifiez la configuration.</translation>
    </message>
</context>
<context>
    <name>MameNames</name>
    <message numerus="yes">
        <source>%Ln games named from MAME&apos;s list.</source>
        <extracomment>The English form for one is &quot;1 game named from MAME&apos;s list.&quot;.</extracomment>
        <translation>
            <numerusform>%Ln jeu nommé d&apos;après la liste de MAME.</numerusform>
            <numerusform>%Ln jeux nommés d&apos;après la liste de MAME.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games with a description of their own, left as they are.</source>
        <extracomment>The English form for one is &quot;1 game with a description of their own, left as they are.&quot;.</extracomment>
        <translation>
            <numerusform>%Ln jeu avec sa propre description, laissé tel quel.</numerusform>
            <numerusform>%Ln jeux avec leur propre description, laissés tels quels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games whose folder is no machine that MAME knows.</source>
        <extracomment>The English form for one is &quot;1 game whose folder is no machine that MAME knows.&quot;.</extracomment>
        <translation>
            <numerusform>%Ln jeu dont le dossier n&apos;est pas une machine connue de MAME.</numerusform>
            <numerusform>%Ln jeux dont le dossier n&apos;est pas une machine connue de MAME.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games whose name from MAME could not be stored with it.</source>
        <extracomment>The English form for one is &quot;1 game whose name from MAME could not be stored with it.&quot;.</extracomment>
        <translation>
            <numerusform>%Ln jeu dont le nom venu de MAME n&apos;a pas pu être enregistré.</numerusform>
            <numerusform>%Ln jeux dont le nom venu de MAME n&apos;a pas pu être enregistré.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayRecords</name>
    <message>
        <source>under a minute</source>
        <translation>moins d&apos;une minute</translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <extracomment>The English form for one is &quot;1 minute&quot;.</extracomment>
        <translation>
            <numerusform>%Ln&#xa0;minute</numerusform>
            <numerusform>%Ln&#xa0;minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 hours</source>
        <extracomment>%1 is a number of hours with one decimal, such as 2.5.</extracomment>
        <translation>%1&#xa0;heures</translation>
    </message>
    <message>
        <source>Never played</source>
        <translation>Jamais joué</translation>
    </message>
    <message numerus="yes">
        <source>Played %Ln times, %1 in all</source>
        <extracomment>%1 is the time played in all, such as &quot;21 minutes&quot;. The English form for one play is &quot;Played once, %1 in all&quot;.</extracomment>
        <translation>
            <numerusform>Joué %Ln&#xa0;fois, %1 au total</numerusform>
            <numerusform>Joué %Ln&#xa0;fois, %1 au total</numerusform>
        </translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm</source>
        <extracomment>How the time a game was last played is written (QDateTime format).</extracomment>
        <translation>d MMM yyyy HH:mm</translation>
    </message>
    <message numerus="yes">
        <source>Played %Ln times, last on %1, %2 in all</source>
        <extracomment>%1 is when the game was last played, %2 the time played in all, such as &quot;21 minutes&quot;. The English form for one play is &quot;Played once, last on %1, %2 in all&quot;.</extracomment>
        <translation>
            <numerusform>Joué %Ln&#xa0;fois, la dernière le %1, %2 au total</numerusform>
            <numerusform>Joué %Ln&#xa0;fois, la dernière le %1, %2 au total</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewPicture</name>
    <message>
        <source>Game preview %1 is a JPEG picture, which this Zarvel cannot show. Save it as PNG or BMP to see it here.</source>
        <extracomment>%1 is the picture&apos;s file</extracomment>
        <translation>L&apos;aperçu du jeu %1 est une image JPEG, que ce Zarvel ne peut pas afficher. Enregistrez-le en PNG ou BMP pour le voir ici.</translation>
    </message>
    <message>
        <source>Game preview not found.</source>
        <translation>Aperçu du jeu introuvable.</translation>
    </message>
    <message>
        <source>Game Picture</source>
        <translation>Image du jeu</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Title Screen</source>
        <translation>Écran titre</translation>
    </message>
    <message>
        <source>Flyer</source>
        <extracomment>An advertising leaflet of the arcade game</extracomment>
        <translation>Flyer</translation>
    </message>
    <message>
        <source>Cabinet</source>
        <extracomment>The arcade machine&apos;s cabinet</extracomment>
        <translation>Borne</translation>
    </message>
    <message>
        <source>Marquee</source>
        <extracomment>The lit sign above an arcade machine&apos;s screen</extracomment>
        <translation>Fronton</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de commandes</translation>
    </message>
    <message>
        <source>PCB</source>
        <extracomment>The printed circuit board of the arcade machine</extracomment>
        <translation>PCB</translation>
    </message>
    <message>
        <source>Ends</source>
        <extracomment>Pictures of the game&apos;s endings</extracomment>
        <translation>Fins</translation>
    </message>
    <message>
        <source>Bosses</source>
        <translation>Boss</translation>
    </message>
    <message>
        <source>How To</source>
        <extracomment>The game&apos;s own screen that shows how to play</extracomment>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>The game&apos;s high score screen</extracomment>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>The game&apos;s screen where a player or team is chosen (a noun)</extracomment>
        <translation>Sélection</translation>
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
        <translation>Jaquette</translation>
    </message>
    <message>
        <source>Artwork Preview</source>
        <extracomment>A picture of the game with MAME&apos;s artwork (bezels, backdrops) around its screen</extracomment>
        <translation>Aperçu avec décors</translation>
    </message>
</context>
<context>
    <name>ProgramRun</name>
    <message>
        <source>Zarvel could not make a file for MAME&apos;s output in any temporary folder (%1): %2</source>
        <extracomment>%1 is a list of folders, %2 the system&apos;s reason.</extracomment>
        <translation>Zarvel n&apos;a pu créer de fichier pour la sortie de MAME dans aucun dossier temporaire (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 could not be run: %2</source>
        <extracomment>%1 is the program, %2 the system&apos;s reason.</extracomment>
        <translation>%1 n&apos;a pas pu être lancé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RecoveryMerge</name>
    <message>
        <source>[%1] %2: another program had set &quot;%3&quot;; yours, &quot;%4&quot;, is kept.</source>
        <translation>[%1] %2&#xa0;: un autre programme avait mis «&#xa0;%3&#xa0;»&#xa0;; votre valeur, «&#xa0;%4&#xa0;», est conservée.</translation>
    </message>
    <message>
        <source>Game %1: another program had changed it too; both versions are kept.</source>
        <extracomment>%1 is a game&apos;s description.</extracomment>
        <translation>Jeu %1&#xa0;: un autre programme l&apos;avait aussi modifié&#xa0;; les deux versions sont conservées.</translation>
    </message>
    <message>
        <source>It could not be read.</source>
        <translation>Il n&apos;a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>RomAudit</name>
    <message>
        <source>good</source>
        <extracomment>A game&apos;s ROMs as MAME found them.</extracomment>
        <translation>bonnes</translation>
    </message>
    <message>
        <source>best available</source>
        <extracomment>A game&apos;s ROMs as MAME found them: not a perfect set, the best one known.</extracomment>
        <translation>meilleures disponibles</translation>
    </message>
    <message>
        <source>needs no ROMs</source>
        <translation>aucune ROM requise</translation>
    </message>
    <message>
        <source>bad</source>
        <extracomment>A game&apos;s ROMs as MAME found them.</extracomment>
        <translation>mauvaises</translation>
    </message>
    <message>
        <source>not a machine MAME knows</source>
        <translation>machine inconnue de MAME</translation>
    </message>
    <message>
        <source>not checked</source>
        <extracomment>A game&apos;s ROMs, not yet checked by MAME.</extracomment>
        <translation>non vérifiées</translation>
    </message>
    <message numerus="yes">
        <source>%Ln good</source>
        <translation>
            <numerusform>%Ln bon</numerusform>
            <numerusform>%Ln bons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln best available</source>
        <translation>
            <numerusform>%Ln meilleur disponible</numerusform>
            <numerusform>%Ln meilleurs disponibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln need(s) no ROMs</source>
        <translation>
            <numerusform>%Ln sans ROM requise</numerusform>
            <numerusform>%Ln sans ROM requise</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln bad</source>
        <translation>
            <numerusform>%Ln mauvais</numerusform>
            <numerusform>%Ln mauvais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not found</source>
        <translation>
            <numerusform>%Ln introuvable</numerusform>
            <numerusform>%Ln introuvables</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln unknown to MAME</source>
        <translation>
            <numerusform>%Ln inconnu de MAME</numerusform>
            <numerusform>%Ln inconnus de MAME</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not checked</source>
        <translation>
            <numerusform>%Ln non vérifié</numerusform>
            <numerusform>%Ln non vérifiés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>Settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the settings file, %2 the reason it could not be saved.</extracomment>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés dans %1.

%2</translation>
    </message>
</context>
<context>
    <name>WindowsError</name>
    <message>
        <source>Windows error %1</source>
        <extracomment>%1 is the number of an error that Windows has no text for.</extracomment>
        <translation>Erreur Windows %1</translation>
    </message>
</context>
<context>
    <name>WriteLock</name>
    <message>
        <source>The lock file %1 cannot be made.</source>
        <translation>Le fichier de verrou %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be locked (Windows error %2).</source>
        <extracomment>%1 is the lock file, %2 the number of Windows&apos; error.</extracomment>
        <translation>Le fichier de verrou %1 ne peut pas être verrouillé (erreur Windows %2).</translation>
    </message>
    <message>
        <source>The lock file %1 is a symbolic link, which is never followed.</source>
        <translation>Le fichier de verrou %1 est un lien symbolique, qui n&apos;est jamais suivi.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be opened: %2</source>
        <extracomment>%1 is the lock file, %2 the system&apos;s reason.</extracomment>
        <translation>Le fichier de verrou %1 ne peut pas être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made: %2</source>
        <translation>Le fichier de verrou %1 ne peut pas être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>The lock file %1 is neither a file nor a folder.</source>
        <translation>Le fichier de verrou %1 n&apos;est ni un fichier ni un dossier.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be locked: %2</source>
        <extracomment>%1 is the lock file, %2 the system&apos;s reason.</extracomment>
        <translation>Le fichier de verrou %1 ne peut pas être verrouillé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>zarvel::AboutDialog</name>
    <message>
        <source>About Zarvel</source>
        <translation>À propos de Zarvel</translation>
    </message>
    <message>
        <source>Zarvel %1, a front end for MAME</source>
        <extracomment>%1 is the program&apos;s version, e.g. 1.4.0</extracomment>
        <translation>Zarvel %1, une interface pour MAME</translation>
    </message>
    <message>
        <source>Written by the Zarvel developers</source>
        <translation>Écrit par les développeurs de Zarvel</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <extracomment>%1 is the version of the Qt library, e.g. 6.4.2</extracomment>
        <translation>Compilé avec Qt %1</translation>
    </message>
    <message>
        <source>MAME: %1</source>
        <extracomment>%1 is the web address of the MAME project</extracomment>
        <translation>MAME&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <extracomment>%1 is the path of the settings file in use</extracomment>
        <translation>Paramètres&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open &amp;Folder</source>
        <translation>Ouvrir le &amp;dossier</translation>
    </message>
    <message>
        <source>The folder could not be opened.</source>
        <translation>Le dossier n&apos;a pas pu être ouvert.</translation>
    </message>
</context>
<context>
    <name>zarvel::Catalogue</name>
    <message>
        <source>Description</source>
        <extracomment>The game list&apos;s column of game descriptions.</extracomment>
        <translation>Description</translation>
    </message>
    <message>
        <source>A game&apos;s texts cannot contain &quot;;&quot;.</source>
        <translation>Les textes d&apos;un jeu ne peuvent pas contenir «&#xa0;;&#xa0;».</translation>
    </message>
    <message>
        <source>A game&apos;s texts cannot contain line breaks.</source>
        <translation>Les textes d&apos;un jeu ne peuvent pas contenir de sauts de ligne.</translation>
    </message>
    <message>
        <source>A game&apos;s texts cannot contain NUL characters, which the settings file cannot store; one came from the file itself. Retype the text to remove it.</source>
        <translation>Les textes d&apos;un jeu ne peuvent pas contenir de caractères NUL, que le fichier de paramètres ne peut pas enregistrer&#xa0;; l&apos;un d&apos;eux venait du fichier lui-même. Retapez le texte pour l&apos;enlever.</translation>
    </message>
    <message>
        <source>The description, directory and preview path together are %1 characters long; at most %2 can be stored.</source>
        <translation>La description, le dossier et le chemin de l&apos;aperçu font ensemble %1&#xa0;caractères&#xa0;; %2 au plus peuvent être enregistrés.</translation>
    </message>
</context>
<context>
    <name>zarvel::DirectoryDialog</name>
    <message>
        <source>Directory</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>zarvel::ExitSave</name>
    <message>
        <source>%1

This session&apos;s changes are kept until you choose: try again, quit without saving them, or go back to Zarvel.</source>
        <extracomment>%1 says why the settings could not be saved</extracomment>
        <translation>%1

Les modifications de cette session sont conservées jusqu&apos;à votre choix&#xa0;: réessayer, quitter sans les enregistrer, ou revenir à Zarvel.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>&amp;Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>Re&amp;venir</translation>
    </message>
    <message>
        <source>Your last session ended with the system before its changes could be saved in %1. They were kept in %2.

Bring them back now?</source>
        <extracomment>%1 is the settings file, %2 the recovery file beside it</extracomment>
        <translation>Votre dernière session s&apos;est terminée avec l&apos;arrêt du système avant que ses modifications puissent être enregistrées dans %1. Elles ont été conservées dans %2.

Les restaurer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Bring Back</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>A&amp;bandonner</translation>
    </message>
    <message>
        <source>Ask &amp;Later</source>
        <translation>Demander &amp;plus tard</translation>
    </message>
    <message>
        <source>Your changes are back. Another program had changed some of the same things since:

%1</source>
        <extracomment>%1 lists the changed things, one a line</extracomment>
        <translation>Vos modifications sont restaurées. Un autre programme a modifié depuis certains des mêmes éléments&#xa0;:

%1</translation>
    </message>
</context>
<context>
    <name>zarvel::FindDialog</name>
    <message>
        <source>Find game among the %1</source>
        <extracomment>%1 names the games the list shows, such as &quot;favourites&quot;.</extracomment>
        <translation>Rechercher un jeu parmi les %1</translation>
    </message>
    <message>
        <source>Find game</source>
        <translation>Rechercher un jeu</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Matching games</source>
        <translation>Jeux correspondants</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>%1 of %2 %3 match</source>
        <extracomment>%1 games match out of %2 shown; %3 names the games shown, such as &quot;favourites&quot;.</extracomment>
        <translation>%1 sur %2 %3 correspondent</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln games match</source>
        <translation>
            <numerusform>%1 sur %Ln jeu correspond</numerusform>
            <numerusform>%1 sur %Ln jeux correspondent</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zarvel::GameEditorDialog</name>
    <message>
        <source>Add</source>
        <extracomment>The dialog&apos;s title until it is told whether it adds or edits a game.</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit game</source>
        <translation>Modifier le jeu</translation>
    </message>
    <message>
        <source>Add game</source>
        <translation>Ajouter un jeu</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Preview path:</source>
        <translation>Aperçu&#xa0;:</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>Choose preview file</source>
        <translation>Choisir le fichier d&apos;aperçu</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>%1 is already on the list as %2</source>
        <extracomment>%1 is a game&apos;s directory, %2 the description it has on the list.</extracomment>
        <translation>%1 figure déjà dans la liste sous le nom %2</translation>
    </message>
    <message>
        <source>Preview file</source>
        <translation>Fichier d&apos;aperçu</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Image bitmap (*.bmp)</translation>
    </message>
</context>
<context>
    <name>zarvel::GameFilter</name>
    <message>
        <source>favourites</source>
        <extracomment>Fills &quot;Find game among the %1&quot; and &quot;%1 of %2 %3 match&quot;.</extracomment>
        <translation>favoris</translation>
    </message>
    <message>
        <source>played games</source>
        <extracomment>Fills &quot;Find game among the %1&quot; and &quot;%1 of %2 %3 match&quot;.</extracomment>
        <translation>jeux joués</translation>
    </message>
    <message>
        <source>games that will play</source>
        <extracomment>Fills &quot;Find game among the %1&quot; and &quot;%1 of %2 %3 match&quot;.</extracomment>
        <translation>jeux jouables</translation>
    </message>
    <message>
        <source>games shown</source>
        <extracomment>Fills &quot;Find game among the %1&quot; and &quot;%1 of %2 %3 match&quot;.</extracomment>
        <translation>jeux affichés</translation>
    </message>
</context>
<context>
    <name>zarvel::GameListView</name>
    <message>
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
</context>
<context>
    <name>zarvel::GameScan</name>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>Ends a list of names cut short: how many names are not shown.</extracomment>
        <translation>
            <numerusform>et %Ln autre</numerusform>
            <numerusform>et %Ln autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing new in MAME&apos;s folders</source>
        <translation>Rien de nouveau dans les dossiers de MAME</translation>
    </message>
    <message>
        <source>Auto Scan added %1</source>
        <extracomment>%1 is a number of games, such as &quot;2 games&quot;.</extracomment>
        <translation>L&apos;analyse a ajouté %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins a further clause to Auto Scan&apos;s summary.</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln BIOS sets and devices passed over</source>
        <extracomment>The English form for one is &quot;1 BIOS set or device passed over&quot;.</extracomment>
        <translation>
            <numerusform>%Ln BIOS ou périphérique ignoré</numerusform>
            <numerusform>%Ln BIOS et périphériques ignorés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files in MAME&apos;s ROM folders are no machines MAME knows</source>
        <extracomment>The English form for one is &quot;1 file in MAME&apos;s ROM folders is no machine MAME knows&quot;.</extracomment>
        <translation>
            <numerusform>%Ln fichier des dossiers de ROM de MAME n&apos;est pas une machine connue de MAME</numerusform>
            <numerusform>%Ln fichiers des dossiers de ROM de MAME ne sont pas des machines connues de MAME</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed over:
%1</source>
        <extracomment>%1 is a list of file names, one a line.</extracomment>
        <translation>Ignorés&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Not games (BIOS sets, devices):
%1</source>
        <extracomment>%1 is a list of machine names, one a line.</extracomment>
        <translation>Pas des jeux (BIOS, périphériques)&#xa0;:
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
        <translation>%1 démarre…</translation>
    </message>
    <message>
        <source>Starting %1…</source>
        <extracomment>%1 is the game&apos;s description.</extracomment>
        <translation>Lancement de %1…</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>%1 is the game&apos;s description, %2 what was played of it, such as &quot;Played 3 times, ...&quot;.</extracomment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>zarvel::GameTextPanel</name>
    <message>
        <source>%1 (of its parent, %2)</source>
        <extracomment>A heading over a clone&apos;s text taken from its parent: %1 is the heading (History, Commands...), %2 the parent&apos;s short name</extracomment>
        <translation>%1 (de son parent, %2)</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>The frame under the preview that shows the game&apos;s history and other texts</extracomment>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Reading MAME&apos;s history files…</source>
        <translation>Lecture des fichiers d&apos;historique de MAME…</translation>
    </message>
    <message>
        <source>MAME Information</source>
        <extracomment>The heading over what MAME&apos;s information file says of the game</extracomment>
        <translation>Informations MAME</translation>
    </message>
    <message>
        <source>Commands</source>
        <extracomment>The heading over the game&apos;s controls and moves, from MAME&apos;s command file</extracomment>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>MAME&apos;s history files tell nothing of this game.</source>
        <translation>Les fichiers d&apos;historique de MAME ne disent rien de ce jeu.</translation>
    </message>
    <message>
        <source>No history files were found. Put history.xml, mameinfo.dat or command.dat in MAME&apos;s history folder to read about the games here.</source>
        <translation>Aucun fichier d&apos;historique n&apos;a été trouvé. Placez history.xml, mameinfo.dat ou command.dat dans le dossier d&apos;historique de MAME pour lire ici des informations sur les jeux.</translation>
    </message>
</context>
<context>
    <name>zarvel::GamesPanel</name>
    <message>
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Press Auto Scan to find your games.</source>
        <extracomment>Said in the empty game list; Auto Scan is the button&apos;s caption</extracomment>
        <translation>Cliquez sur Analyser pour trouver vos jeux.</translation>
    </message>
    <message>
        <source>Choose MAME in File &gt; Setup, then press Auto Scan.</source>
        <translation>Choisissez MAME dans Fichier &gt; Configuration, puis cliquez sur Analyser.</translation>
    </message>
</context>
<context>
    <name>zarvel::HelpWindow</name>
    <message>
        <source>On %1</source>
        <extracomment>Begins the user guide&apos;s paragraphs for one system (%1 is Linux or Windows); the translated guide&apos;s paragraphs begin with the same words in bold</extracomment>
        <translation>Sous %1</translation>
    </message>
    <message>
        <source>Zarvel Help</source>
        <translation>Aide de Zarvel</translation>
    </message>
</context>
<context>
    <name>zarvel::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Same as the Desktop</source>
        <extracomment>Help &gt; Language: the language of the desktop, whichever it is</extracomment>
        <translation>Comme le &amp;bureau</translation>
    </message>
    <message>
        <source>Zarvel will speak the desktop&apos;s language from its next start.</source>
        <translation>Zarvel parlera la langue du bureau dès son prochain démarrage.</translation>
    </message>
    <message>
        <source>Zarvel will speak %1 from its next start.</source>
        <translation>Zarvel parlera %1 dès son prochain démarrage.</translation>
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
        <translation>Tous</translation>
    </message>
    <message>
        <source>Filters</source>
        <extracomment>The filter bar&apos;s name, as the window&apos;s list of toolbars shows it</extracomment>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Search games</source>
        <translation>Rechercher des jeux</translation>
    </message>
    <message>
        <source>Shows the games whose description or directory holds these words (Ctrl+K; Esc clears)</source>
        <translation>Affiche les jeux dont la description ou le dossier contient ces mots (Ctrl+K&#xa0;; Échap efface)</translation>
    </message>
    <message>
        <source>&amp;Working only</source>
        <translation>Fonc&amp;tionnels</translation>
    </message>
    <message>
        <source>Only games whose emulation MAME calls working or imperfect</source>
        <translation>Seulement les jeux dont MAME juge l&apos;émulation fonctionnelle ou imparfaite</translation>
    </message>
    <message>
        <source>&amp;Years:</source>
        <extracomment>The filter of the years games came out in</extracomment>
        <translation>A&amp;nnées&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <extracomment>The filter of how many players games take</extracomment>
        <translation>&amp;Joueurs&#xa0;:</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <extracomment>The Players filter&apos;s last choice: games for four players or more</extracomment>
        <translation>%1 ou plus</translation>
    </message>
    <message>
        <source>C&amp;ontrols:</source>
        <extracomment>The filter of the kinds of control games have (joystick, trackball...)</extracomment>
        <translation>&amp;Contrôles&#xa0;:</translation>
    </message>
    <message>
        <source>Manufac&amp;turer:</source>
        <translation>Fa&amp;bricant&#xa0;:</translation>
    </message>
    <message>
        <source>Cate&amp;gory:</source>
        <extracomment>The filter of the games&apos; genres, from MAME&apos;s category files</extracomment>
        <translation>Caté&amp;gorie&#xa0;:</translation>
    </message>
    <message>
        <source>Only games of this category, as MAME&apos;s category files (catver.ini) name it</source>
        <translation>Seulement les jeux de cette catégorie, selon les fichiers de catégories de MAME (catver.ini)</translation>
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
        <translation>Jeu «&#xa0;%1&#xa0;» supprimé. Ctrl+Z le rétablit.</translation>
    </message>
    <message>
        <source>Brought back %1.</source>
        <translation>Jeu «&#xa0;%1&#xa0;» rétabli.</translation>
    </message>
</context>
<context>
    <name>zarvel::Mame</name>
    <message>
        <source>MAME could not be started.

%1</source>
        <translation>MAME n&apos;a pas pu être lancé.

%1</translation>
    </message>
    <message>
        <source>Asking MAME where it keeps its files…</source>
        <translation>Demande à MAME où il garde ses fichiers…</translation>
    </message>
    <message>
        <source>MAME&apos;s configuration</source>
        <extracomment>What MAME was asked for, as in &quot;MAME crashed while running &quot;%1&quot;.&quot;</extracomment>
        <translation>configuration de MAME</translation>
    </message>
    <message>
        <source>MAME could not tell where it keeps its files.</source>
        <translation>MAME n&apos;a pas pu indiquer où il garde ses fichiers.</translation>
    </message>
    <message>
        <source>Reading MAME&apos;s list of machines…</source>
        <translation>Lecture de la liste des machines de MAME…</translation>
    </message>
    <message>
        <source>MAME&apos;s list of machines</source>
        <extracomment>What MAME was asked for, as in &quot;MAME crashed while running &quot;%1&quot;.&quot;</extracomment>
        <translation>liste des machines de MAME</translation>
    </message>
    <message>
        <source>MAME could not list its machines.</source>
        <translation>MAME n&apos;a pas pu lister ses machines.</translation>
    </message>
    <message>
        <source>Reading MAME&apos;s facts about its machines…</source>
        <translation>Lecture des caractéristiques des machines de MAME…</translation>
    </message>
    <message>
        <source>MAME&apos;s machine facts</source>
        <extracomment>What MAME was asked for, as in &quot;MAME crashed while running &quot;%1&quot;.&quot;</extracomment>
        <translation>caractéristiques des machines de MAME</translation>
    </message>
    <message>
        <source>MAME could not tell the facts about its machines.</source>
        <translation>MAME n&apos;a pas pu donner les caractéristiques de ses machines.</translation>
    </message>
</context>
<context>
    <name>zarvel::MameQuery</name>
    <message numerus="yes">
        <source>MAME gave no complete answer within %Ln second(s), so Zarvel stopped it.</source>
        <translation>
            <numerusform>MAME n&apos;a pas donné de réponse complète en %Ln&#xa0;seconde, Zarvel l&apos;a donc arrêté.</numerusform>
            <numerusform>MAME n&apos;a pas donné de réponse complète en %Ln&#xa0;secondes, Zarvel l&apos;a donc arrêté.</numerusform>
        </translation>
    </message>
    <message>
        <source>MAME wrote more than %1 MB in answer, far more than MAME writes, so Zarvel stopped it.</source>
        <extracomment>%1 is a number of megabytes.</extracomment>
        <translation>MAME a écrit plus de %1&#xa0;Mo en réponse, bien plus que ce qu&apos;écrit MAME, Zarvel l&apos;a donc arrêté.</translation>
    </message>
</context>
<context>
    <name>zarvel::MenuBar</name>
    <message>
        <source>&amp;Description</source>
        <extracomment>View &gt; Sort By: the column of the games&apos; descriptions (their titles)</extracomment>
        <translation>D&amp;escription</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <extracomment>View &gt; Sort By: the column of the year a game came out</extracomment>
        <translation>&amp;Année</translation>
    </message>
    <message>
        <source>&amp;Manufacturer</source>
        <translation>&amp;Fabricant</translation>
    </message>
    <message>
        <source>&amp;Status</source>
        <extracomment>View &gt; Sort By: the column of how well MAME emulates a game (working, imperfect...)</extracomment>
        <translation>É&amp;tat</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <extracomment>View &gt; Sort By: the column of how many players a game takes</extracomment>
        <translation>&amp;Joueurs</translation>
    </message>
    <message>
        <source>&amp;ROMs</source>
        <extracomment>View &gt; Sort By: the column of MAME&apos;s verdict on a game&apos;s ROM files</extracomment>
        <translation>&amp;ROM</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <extracomment>View &gt; Sort By: the column that marks the user&apos;s favourite games</extracomment>
        <translation>Fa&amp;vori</translation>
    </message>
    <message>
        <source>P&amp;lays</source>
        <extracomment>View &gt; Sort By: the column of how many times a game was played</extracomment>
        <translation>&amp;Parties</translation>
    </message>
    <message>
        <source>Las&amp;t Played</source>
        <translation>Der&amp;nière partie</translation>
    </message>
    <message>
        <source>&amp;Category</source>
        <translation>Caté&amp;gorie</translation>
    </message>
    <message>
        <source>&amp;Version Added</source>
        <extracomment>View &gt; Sort By: the column of the MAME version that added a game</extracomment>
        <translation>Ver&amp;sion d&apos;ajout</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>View &gt; Sort By: the column that marks the games with options of their own</extracomment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <extracomment>File menu: the program&apos;s settings (where MAME is, its folders)</extracomment>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>&amp;Default options</source>
        <extracomment>File menu: the MAME options every game starts with</extracomment>
        <translation>&amp;Options par défaut</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo Delete</source>
        <translation>&amp;Annuler la suppression</translation>
    </message>
    <message>
        <source>&amp;Add game</source>
        <translation>A&amp;jouter un jeu</translation>
    </message>
    <message>
        <source>Edi&amp;t game</source>
        <translation>&amp;Modifier le jeu</translation>
    </message>
    <message>
        <source>Game &amp;Options…</source>
        <translation>&amp;Options du jeu…</translation>
    </message>
    <message>
        <source>&amp;Delete game</source>
        <translation>&amp;Supprimer le jeu</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Rechercher…</translation>
    </message>
    <message>
        <source>&amp;Search Games</source>
        <translation>Rec&amp;hercher des jeux</translation>
    </message>
    <message>
        <source>&amp;Names from MAME</source>
        <extracomment>Edit menu: takes the games&apos; descriptions from MAME&apos;s list of machines</extracomment>
        <translation>&amp;Noms de MAME</translation>
    </message>
    <message>
        <source>Fa&amp;vourite</source>
        <extracomment>Edit menu: a check mark that makes the selected game one of the user&apos;s favourites</extracomment>
        <translation>&amp;Favori</translation>
    </message>
    <message>
        <source>Check &amp;ROMs</source>
        <translation>&amp;Vérifier les ROM</translation>
    </message>
    <message>
        <source>Check All ROMs A&amp;gain</source>
        <translation>Revérifier &amp;toutes les ROM</translation>
    </message>
    <message>
        <source>Auto &amp;Scan</source>
        <translation>Anal&amp;yser</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <extracomment>Starts the selected game in MAME</extracomment>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;All Games</source>
        <translation>&amp;Tous les jeux</translation>
    </message>
    <message>
        <source>&amp;Favourites Only</source>
        <translation>&amp;Favoris seulement</translation>
    </message>
    <message>
        <source>&amp;Played Games Only</source>
        <translation>Jeux &amp;déjà joués</translation>
    </message>
    <message>
        <source>Games That Will Pla&amp;y</source>
        <translation>Jeux &amp;jouables</translation>
    </message>
    <message>
        <source>C&amp;lones as Games of Their Own</source>
        <translation>&amp;Clones comme jeux à part entière</translation>
    </message>
    <message>
        <source>Clones &amp;Under Their Parents</source>
        <translation>Clones &amp;sous leur parent</translation>
    </message>
    <message>
        <source>&amp;Hide Clones</source>
        <translation>&amp;Masquer les clones</translation>
    </message>
    <message>
        <source>Show BIOS Sets and &amp;Devices</source>
        <translation>Afficher les BIOS et &amp;périphériques</translation>
    </message>
    <message>
        <source>Hide &amp;Mature Games</source>
        <translation>Masquer les jeux pour &amp;adultes</translation>
    </message>
    <message>
        <source>Hides the games MAME&apos;s category files mark mature</source>
        <translation>Masque les jeux que les fichiers de catégories de MAME réservent aux adultes</translation>
    </message>
    <message>
        <source>&amp;Clear Filters</source>
        <translation>&amp;Effacer les filtres</translation>
    </message>
    <message>
        <source>&amp;Sort By</source>
        <translation>Tr&amp;ier par</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>&amp;Croissant</translation>
    </message>
    <message>
        <source>D&amp;escending</source>
        <translation>&amp;Décroissant</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Zarvel &amp;Help</source>
        <extracomment>Help menu: the user guide; Zarvel is the program&apos;s name</extracomment>
        <translation>&amp;Aide de Zarvel</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: the About box</extracomment>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Filter &amp;Bar</source>
        <translation>&amp;Barre de filtres</translation>
    </message>
</context>
<context>
    <name>zarvel::OptionsDialog</name>
    <message>
        <source>MAME also looks for a game&apos;s files in the folders beside MAME (a game&apos;s own folder), before its own ROM folders.</source>
        <translation>MAME cherche aussi les fichiers d&apos;un jeu dans les dossiers à côté de MAME (le dossier propre du jeu), avant ses propres dossiers de ROM.</translation>
    </message>
    <message>
        <source>The BIOS the game starts with, among those MAME has for it.</source>
        <translation>Le BIOS avec lequel le jeu démarre, parmi ceux que MAME a pour lui.</translation>
    </message>
    <message>
        <source>MAME starts the game without showing its information screen first.</source>
        <translation>MAME lance le jeu sans afficher d&apos;abord son écran d&apos;informations.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Game Options: %1</source>
        <extracomment>%1 is the game&apos;s description.</extracomment>
        <translation>Options du jeu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>Menu des options</translation>
    </message>
    <message>
        <source>Current option</source>
        <translation>Option actuelle</translation>
    </message>
    <message>
        <source>This option cannot be changed here.</source>
        <translation>Cette option ne peut pas être modifiée ici.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Same as Default options</source>
        <translation>&amp;Selon les options par défaut</translation>
    </message>
    <message>
        <source>Set for this game</source>
        <translation>Réglée pour ce jeu</translation>
    </message>
    <message>
        <source>Same as Default options</source>
        <translation>Selon les options par défaut</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be changed here.</source>
        <extracomment>%1 is the option&apos;s caption.</extracomment>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être modifiée ici.</translation>
    </message>
    <message>
        <source>%1

The options are kept until you choose: try again, or go back to them.</source>
        <extracomment>%1 says why the settings could not be saved.</extracomment>
        <translation>%1

Les options sont conservées jusqu&apos;à votre choix&#xa0;: réessayer, ou y revenir.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>Re&amp;venir</translation>
    </message>
</context>
<context>
    <name>zarvel::PictureBox</name>
    <message>
        <source>No preview</source>
        <extracomment>Shown in place of a game&apos;s preview picture when it has none.</extracomment>
        <translation>Pas d&apos;aperçu</translation>
    </message>
</context>
<context>
    <name>zarvel::PreviewPanel</name>
    <message>
        <source>Preview</source>
        <extracomment>The frame with the selected game&apos;s picture</extracomment>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The list that chooses which of the game&apos;s pictures is shown</extracomment>
        <translation>Image</translation>
    </message>
    <message>
        <source>Game facts</source>
        <translation>Caractéristiques du jeu</translation>
    </message>
</context>
<context>
    <name>zarvel::RecentMenu</name>
    <message>
        <source>&amp;Recently Played</source>
        <translation>Joués &amp;récemment</translation>
    </message>
    <message>
        <source>No games played yet</source>
        <translation>Aucun jeu joué pour l&apos;instant</translation>
    </message>
</context>
<context>
    <name>zarvel::RomCheck</name>
    <message>
        <source>ROM check stopped: MAME&apos;s program changed while it ran.</source>
        <translation>Vérification des ROM arrêtée&#xa0;: le programme MAME a changé pendant son exécution.</translation>
    </message>
    <message>
        <source>ROM check stopped.</source>
        <translation>Vérification des ROM arrêtée.</translation>
    </message>
    <message>
        <source>Every game&apos;s ROMs are checked, and none changed since.</source>
        <translation>Les ROM de tous les jeux sont vérifiées, et aucune n&apos;a changé depuis.</translation>
    </message>
    <message>
        <source>MAME could not be started.

%1</source>
        <translation>MAME n&apos;a pas pu être lancé.

%1</translation>
    </message>
    <message>
        <source>ROMs checked: %1.</source>
        <extracomment>%1 is a number of games (&quot;25 games&quot;).</extracomment>
        <translation>ROM vérifiées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>ROMs checked: %1: %2.</source>
        <extracomment>%1 is a number of games (&quot;25 games&quot;), %2 how many are in each state (&quot;20 good, 2 bad, 3 not found&quot;).</extracomment>
        <translation>ROM vérifiées&#xa0;: %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>MAME crashed while checking the ROMs.</source>
        <translation>MAME s&apos;est arrêté brutalement pendant la vérification des ROM.</translation>
    </message>
    <message>
        <source>MAME could not check the ROMs (exit code %1).</source>
        <translation>MAME n&apos;a pas pu vérifier les ROM (code de sortie %1).</translation>
    </message>
    <message>
        <source>ROM check stopped; what MAME said so far is kept.</source>
        <translation>Vérification des ROM arrêtée&#xa0;; les réponses déjà données par MAME sont conservées.</translation>
    </message>
</context>
<context>
    <name>zarvel::Session</name>
    <message>
        <source>Settings could not be read from %1.

%2

Zarvel starts without them.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason</extracomment>
        <translation>Les paramètres n&apos;ont pas pu être lus depuis %1.

%2

Zarvel démarre sans eux.</translation>
    </message>
    <message>
        <source>Settings cannot be saved in %1.

%2

Zarvel starts, but what you change is not kept until this is put right.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason</extracomment>
        <translation>Les paramètres ne peuvent pas être enregistrés dans %1.

%2

Zarvel démarre, mais vos modifications ne seront pas conservées tant que ce problème ne sera pas corrigé.</translation>
    </message>
    <message>
        <source>MAME is missing: %1 is not there. Check Setup.</source>
        <extracomment>%1 is MAME&apos;s program file</extracomment>
        <translation>MAME est absent&#xa0;: %1 n&apos;existe pas. Vérifiez la configuration.</translation>
    </message>
    <message>
        <source>%1 is a favourite.</source>
        <extracomment>%1 is the game&apos;s description</extracomment>
        <translation>%1 est un favori.</translation>
    </message>
    <message>
        <source>%1 is no longer a favourite.</source>
        <extracomment>%1 is the game&apos;s description</extracomment>
        <translation>%1 n&apos;est plus un favori.</translation>
    </message>
</context>
<context>
    <name>zarvel::SetupDialog</name>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>MAME Path:</source>
        <translation>MAME&#xa0;:</translation>
    </message>
    <message>
        <source>Choose MAME</source>
        <translation>Choisir MAME</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>No MAME was found on this computer.</source>
        <translation>Aucun MAME n&apos;a été trouvé sur cet ordinateur.</translation>
    </message>
    <message>
        <source>No MAME is chosen.</source>
        <translation>Aucun MAME n&apos;est choisi.</translation>
    </message>
    <message>
        <source>%1 Download MAME from &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;, unpack it into a folder such as C:\MAME, and choose its mame.exe with &quot;...&quot;.</source>
        <extracomment>%1 says that no MAME was found or chosen; %2 is the address of MAME&apos;s downloads.</extracomment>
        <translation>%1 Téléchargez MAME depuis &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;, décompressez-le dans un dossier tel que C:\MAME, puis choisissez son mame.exe avec «&#xa0;...&#xa0;».</translation>
    </message>
    <message>
        <source>%1 Install your distribution&apos;s MAME package (on Debian: sudo apt install mame), then choose /usr/games/mame with &quot;...&quot;.</source>
        <extracomment>%1 says that no MAME was found or chosen.</extracomment>
        <translation>%1 Installez le paquet MAME de votre distribution (sous Debian&#xa0;: sudo apt install mame), puis choisissez /usr/games/mame avec «&#xa0;...&#xa0;».</translation>
    </message>
    <message>
        <source>There is no program at this path.</source>
        <translation>Il n&apos;y a aucun programme à cet emplacement.</translation>
    </message>
    <message>
        <source>The program could not be started.</source>
        <translation>Le programme n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>Asking the program whether it is MAME…</source>
        <translation>Vérification que le programme est bien MAME…</translation>
    </message>
    <message>
        <source>MAME %1 answers.</source>
        <extracomment>%1 is MAME&apos;s version, such as 0.251.</extracomment>
        <translation>MAME %1 répond.</translation>
    </message>
    <message>
        <source>This program does not answer as MAME does.</source>
        <translation>Ce programme ne répond pas comme MAME.</translation>
    </message>
    <message>
        <source>MAME Path</source>
        <translation>Chemin de MAME</translation>
    </message>
</context>
<context>
    <name>zarvel::StatusPanel</name>
    <message>
        <source>Waiting for another program to finish writing %1…</source>
        <extracomment>%1 is the settings file</extracomment>
        <translation>En attente de la fin de l&apos;écriture de %1 par un autre programme…</translation>
    </message>
    <message>
        <source>%1: %v of %m</source>
        <extracomment>A progress bar&apos;s words: %1 is the work (Checking ROMs), %v how much is done and %m all there is; keep %v and %m as they are</extracomment>
        <translation>%1&#xa0;: %v sur %m</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The button that stops the work the status bar shows</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <extracomment>The game count when a filter is on: %1 is how many the list shows, %2 the count of all games (&quot;45,294 games&quot;)</extracomment>
        <translation>%1 sur %2 affichés</translation>
    </message>
    <message>
        <source>Stop: %1</source>
        <extracomment>The Stop button&apos;s name for a screen reader: %1 is the work it stops</extracomment>
        <translation>Arrêter&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stop checking roms</source>
        <extracomment>The Stop button&apos;s name for a screen reader while the ROM check runs</extracomment>
        <translation>Arrêter la vérification des ROM</translation>
    </message>
    <message>
        <source>Checking ROMs</source>
        <translation>Vérification des ROM</translation>
    </message>
</context>
<context>
    <name>zarvel::WindowDialogs</name>
    <message>
        <source>Some of the game options of %1 in the settings file cannot be used and are left out:

%2</source>
        <extracomment>%1 is the game&apos;s description, %2 the options left out, one a line</extracomment>
        <translation>Certaines options de jeu de %1 dans le fichier de paramètres ne peuvent pas être utilisées et sont ignorées&#xa0;:

%2</translation>
    </message>
    <message>
        <source>Asking MAME…</source>
        <translation>Interrogation de MAME…</translation>
    </message>
</context>
</TS>
