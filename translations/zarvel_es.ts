<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Artwork</name>
    <message>
        <source>a front end for MAME</source>
        <translation>una interfaz para MAME</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The new file is in place, but its folder could not be synced: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>El archivo nuevo está en su sitio, pero no se pudo sincronizar su carpeta: %1</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message numerus="yes">
        <source>%Ln game(s)</source>
        <translation>
            <numerusform>%Ln juego</numerusform>
            <numerusform>%Ln juegos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileRead</name>
    <message>
        <source>A folder stands where the file should be.</source>
        <translation>Hay una carpeta donde debería estar el archivo.</translation>
    </message>
    <message>
        <source>It is not a regular file (a device, a pipe or a socket), so it is neither read nor replaced.</source>
        <translation>No es un archivo normal (es un dispositivo, una tubería o un socket), así que no se lee ni se reemplaza.</translation>
    </message>
    <message>
        <source>It is larger than %1 bytes, which no such file is, so it is not read.</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>Ocupa más de %1 bytes, más que cualquier archivo de este tipo, así que no se lee.</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>No program &quot;%1&quot; was found in %2 or on the search path.</source>
        <extracomment>%1 is the program&apos;s name, %2 the folder it was looked for in.</extracomment>
        <translation>No se encontró ningún programa «%1» en %2 ni en la ruta de búsqueda.</translation>
    </message>
    <message>
        <source>The command is empty.</source>
        <translation>La orden está vacía.</translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>Incorrect MAME installation.</source>
        <translation>La instalación de MAME no es correcta.</translation>
    </message>
    <message>
        <source>MAME path not found. Check Setup.</source>
        <translation>No se encontró la ruta de MAME. Revise la Configuración.</translation>
    </message>
</context>
<context>
    <name>GameLibrary</name>
    <message>
        <source>Working</source>
        <extracomment>How well MAME emulates a game</extracomment>
        <translation>Funciona</translation>
    </message>
    <message>
        <source>Imperfect</source>
        <extracomment>How well MAME emulates a game: it runs, with faults</extracomment>
        <translation>Imperfecto</translation>
    </message>
    <message>
        <source>Not working</source>
        <extracomment>How well MAME emulates a game</extracomment>
        <translation>No funciona</translation>
    </message>
    <message>
        <source>not known</source>
        <extracomment>A screen reader&apos;s words for an empty cell of the list: the value is not known</extracomment>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>not known yet</source>
        <extracomment>A screen reader&apos;s words for an empty cell: MAME has not told the value yet</extracomment>
        <translation>aún desconocido</translation>
    </message>
    <message>
        <source>not checked</source>
        <extracomment>A screen reader&apos;s words for an empty ROMs cell: the game&apos;s ROMs are not checked</extracomment>
        <translation>sin comprobar</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>A screen reader&apos;s words for an empty Favourite cell: not a favourite</extracomment>
        <translation>no</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A screen reader&apos;s words for an empty Plays cell: never played</extracomment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>never</source>
        <extracomment>A screen reader&apos;s words for an empty Last Played cell</extracomment>
        <translation>nunca</translation>
    </message>
    <message>
        <source>Default options</source>
        <extracomment>A screen reader&apos;s words for an empty Options cell: the game starts with Default options</extracomment>
        <translation>Opciones predeterminadas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of the game list as a screen reader says it: %1 the column&apos;s title, %2 its value</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Column of the game list: the game&apos;s title</extracomment>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Column of the game list: the year the game came out</extracomment>
        <translation>Año</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>Column of the game list: how well MAME emulates the game</extracomment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Players</source>
        <extracomment>Column of the game list: how many players the game takes</extracomment>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>ROMs</source>
        <extracomment>Column of the game list: MAME&apos;s verdict on the game&apos;s ROM files</extracomment>
        <translation>ROMs</translation>
    </message>
    <message>
        <source>Favourite</source>
        <extracomment>Column of the game list: whether the game is one of the user&apos;s favourites</extracomment>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Plays</source>
        <extracomment>Column of the game list: how many times the game was played</extracomment>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Last Played</source>
        <extracomment>Column of the game list: when the game was played last</extracomment>
        <translation>Última partida</translation>
    </message>
    <message>
        <source>Category</source>
        <extracomment>Column of the game list: the game&apos;s genre from MAME&apos;s category files</extracomment>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Version Added</source>
        <extracomment>Column of the game list: the MAME version that added the game</extracomment>
        <translation>Añadido en</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Column of the game list: whether the game has options of its own</extracomment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Has options of its own</source>
        <extracomment>The Options column&apos;s mark of a game with options of its own, in words</extracomment>
        <translation>Tiene opciones propias</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>The Favourite column&apos;s mark of a favourite game</extracomment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Own</source>
        <extracomment>The Options column&apos;s short mark of a game with options of its own</extracomment>
        <translation>Propias</translation>
    </message>
    <message>
        <source>Own options</source>
        <extracomment>The preview&apos;s line for a game with options of its own</extracomment>
        <translation>Opciones propias</translation>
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
            <numerusform>%Ln jugador</numerusform>
            <numerusform>%Ln jugadores</numerusform>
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
        <translation>Un conjunto de BIOS</translation>
    </message>
    <message>
        <source>A device, not a game</source>
        <translation>Un dispositivo, no un juego</translation>
    </message>
    <message>
        <source>MAME does not run it on its own</source>
        <translation>MAME no lo ejecuta por sí solo</translation>
    </message>
    <message>
        <source>Clone of %1</source>
        <extracomment>The preview&apos;s line for a clone: %1 the description of the game it is a clone of</extracomment>
        <translation>Clon de %1</translation>
    </message>
</context>
<context>
    <name>GameListNotes</name>
    <message>
        <source>%1, favourite</source>
        <extracomment>A screen reader&apos;s words for a game in the list: %1 the game, then its favourite mark</extracomment>
        <translation>%1, favorito</translation>
    </message>
    <message>
        <source>%1, ROMs %2</source>
        <extracomment>A screen reader&apos;s words for a game: %1 the game so far, %2 MAME&apos;s verdict on its ROMs</extracomment>
        <translation>%1, ROMs: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1, played %Ln time(s)</source>
        <extracomment>A screen reader&apos;s words for a game: %1 the game so far, then how often it was played</extracomment>
        <translation>
            <numerusform>%1, jugado %Ln vez</numerusform>
            <numerusform>%1, jugado %Ln veces</numerusform>
        </translation>
    </message>
    <message>
        <source>Favourite</source>
        <extracomment>A game&apos;s tooltip: the line that says it is one of the user&apos;s favourites</extracomment>
        <translation>Favorito</translation>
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
        <translation>%1: esta opción no existe en Opciones predeterminadas.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a value the option takes.</source>
        <extracomment>%1 is an option as MAME names it, such as -video; %2 the value a game set for it.</extracomment>
        <translation>%1: «%2» no es un valor que admita la opción.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <extracomment>%1 is a BIOS set&apos;s description; this set is the one MAME starts by default.</extracomment>
        <translation>%1 (predeterminada)</translation>
    </message>
    <message>
        <source>BIOS</source>
        <extracomment>The option that chooses a game&apos;s BIOS set, in the options menu.</extracomment>
        <translation>BIOS</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; cannot be read.</source>
        <extracomment>%1 is a key of the settings file, such as ITEM3; %2 the entry it holds.</extracomment>
        <translation>%1: no se puede leer «%2».</translation>
    </message>
</context>
<context>
    <name>IniDocument</name>
    <message>
        <source>The text holds a line break, which the settings file cannot store.</source>
        <translation>El texto contiene un salto de línea, que el archivo de configuración no puede guardar.</translation>
    </message>
    <message>
        <source>The section name &quot;%1&quot; cannot be stored in the settings file.</source>
        <translation>El nombre de sección «%1» no se puede guardar en el archivo de configuración.</translation>
    </message>
    <message>
        <source>The key name &quot;%1&quot; cannot be stored in the settings file.</source>
        <translation>El nombre de clave «%1» no se puede guardar en el archivo de configuración.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Its symbolic links lead round in a loop.</source>
        <translation>Sus enlaces simbólicos forman un bucle.</translation>
    </message>
    <message>
        <source>No file can be made in the folder %1: %2</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede crear ningún archivo en la carpeta %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so it is not replaced.</source>
        <extracomment>%1 is the settings file.</extracomment>
        <translation>%1 no es un archivo normal, así que no se reemplaza.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>El archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>Another program kept the file locked for too long.</source>
        <translation>Otro programa ha mantenido bloqueado el archivo demasiado tiempo.</translation>
    </message>
</context>
<context>
    <name>KeptFile</name>
    <message>
        <source>It would be larger than %1 bytes, which Zarvel does not read back.</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>Ocuparía más de %1 bytes, y Zarvel no vuelve a leer algo así.</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Some of the game options of %1 in the settings file were left out:

%2</source>
        <extracomment>%1 is the game&apos;s description, %2 the options left out, one a line.</extracomment>
        <translation>Se han omitido algunas de las opciones del juego %1 del archivo de configuración:

%2</translation>
    </message>
    <message>
        <source>MAME could not be started.

%1</source>
        <translation>No se pudo iniciar MAME.

%1</translation>
    </message>
</context>
<context>
    <name>LibraryChoices</name>
    <message>
        <source>%1s</source>
        <extracomment>A decade, named by its first year: &quot;1980s&quot;</extracomment>
        <translation>Años %1</translation>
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
        <translation>Palanca analógica</translation>
    </message>
    <message>
        <source>Buttons only</source>
        <translation>Solo botones</translation>
    </message>
    <message>
        <source>Trackball</source>
        <translation>Trackball</translation>
    </message>
    <message>
        <source>Paddle or dial</source>
        <translation>Paddle o dial</translation>
    </message>
    <message>
        <source>Light gun</source>
        <translation>Pistola de luz</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Pedal</translation>
    </message>
    <message>
        <source>Positional</source>
        <extracomment>A kind of control: a lever or knob that stops at fixed positions.</extracomment>
        <translation>Posicional</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>Any other kind of control.</extracomment>
        <translation>Otro</translation>
    </message>
    <message>
        <source>MAME&apos;s list of machine facts ends too soon.</source>
        <translation>La lista de datos de las máquinas de MAME termina antes de tiempo.</translation>
    </message>
    <message>
        <source>MAME&apos;s list of machine facts names no machine.</source>
        <translation>La lista de datos de las máquinas de MAME no nombra ninguna máquina.</translation>
    </message>
    <message>
        <source>MAME wrote more than %1 MB without a complete XML item.</source>
        <extracomment>%1 is a number of megabytes.</extracomment>
        <translation>MAME escribió más de %1 MB sin ningún elemento XML completo.</translation>
    </message>
    <message>
        <source>MAME&apos;s list of machine facts is no XML Zarvel can read: %1.</source>
        <extracomment>%1 is the XML reader&apos;s own description of the fault.</extracomment>
        <translation>La lista de datos de las máquinas de MAME no es un XML que Zarvel pueda leer: %1.</translation>
    </message>
    <message>
        <source>MAME&apos;s list of machine facts nests deeper than any MAME writes.</source>
        <translation>La lista de datos de las máquinas de MAME tiene más niveles de anidamiento de los que MAME escribe.</translation>
    </message>
    <message>
        <source>MAME&apos;s list of machine facts has a machine without a name.</source>
        <translation>La lista de datos de las máquinas de MAME tiene una máquina sin nombre.</translation>
    </message>
    <message>
        <source>MAME&apos;s list of machine facts names more than %1 machines.</source>
        <translation>La lista de datos de las máquinas de MAME nombra más de %1 máquinas.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Add</source>
        <extracomment>The main window&apos;s button that adds a game</extracomment>
        <translation>Aña&amp;dir</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <extracomment>The main window&apos;s button that edits the selected game</extracomment>
        <translation>Ed&amp;itar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>The main window&apos;s button that deletes the selected game</extracomment>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Auto &amp;Scan</source>
        <extracomment>The main window&apos;s button that looks for games in MAME&apos;s folders</extracomment>
        <translation>Es&amp;canear</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <extracomment>The main window&apos;s button that starts the selected game in MAME</extracomment>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The main window&apos;s button that ends the program</extracomment>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>MameExit</name>
    <message>
        <source>signal %1</source>
        <extracomment>%1 is a signal&apos;s number.</extracomment>
        <translation>señal %1</translation>
    </message>
    <message>
        <source>MAME could not find all the files of &quot;%1&quot; (the folder, or the .zip or .7z archive, named %2) in this folder:
%3</source>
        <extracomment>%1 is the game&apos;s description, %2 its directory (MAME&apos;s name for the machine), %3 the folder, on a line of its own.</extracomment>
        <translation>MAME no encontró todos los archivos de «%1» (la carpeta, o el archivo .zip o .7z, llamado %2) en esta carpeta:
%3</translation>
    </message>
    <message>
        <source>MAME could not find all the files of &quot;%1&quot; (the folder, or the .zip or .7z archive, named %2) in these folders:
%3</source>
        <translation>MAME no encontró todos los archivos de «%1» (la carpeta, o el archivo .zip o .7z, llamado %2) en estas carpetas:
%3</translation>
    </message>
    <message>
        <source>Missing or wrong: %1.</source>
        <extracomment>%1 is a list of ROM file names and what is wrong with them.</extracomment>
        <translation>Faltan o son incorrectos: %1.</translation>
    </message>
    <message>
        <source>The option &quot;Game folders&quot; (-rompath %1) makes MAME look there instead of its own ROM folders:
%2</source>
        <extracomment>&quot;Game folders&quot; is the caption of the option in the options dialog; %1 the folders the option gives, %2 MAME&apos;s own ROM folders, one a line.</extracomment>
        <translation>La opción «Game folders» (-rompath %1) hace que MAME busque ahí en lugar de en sus propias carpetas de ROMs:
%2</translation>
    </message>
    <message>
        <source>MAME looks for them in the folders that its -rompath option names (the option &quot;Game folders&quot; gives it MAME&apos;s folder).</source>
        <extracomment>&quot;Game folders&quot; is the caption of the option in the options dialog.</extracomment>
        <translation>MAME los busca en las carpetas que indica su opción -rompath (la opción «Game folders» le da la carpeta de MAME).</translation>
    </message>
    <message>
        <source>MAME refused one of the default options for &quot;%1&quot;.</source>
        <extracomment>%1 is the game&apos;s description.</extracomment>
        <translation>MAME rechazó una de las opciones predeterminadas para «%1».</translation>
    </message>
    <message>
        <source>MAME refused the option %1 for &quot;%2&quot;.</source>
        <extracomment>%1 is the option as MAME names it (-bogus), %2 the game&apos;s description.</extracomment>
        <translation>MAME rechazó la opción %1 para «%2».</translation>
    </message>
    <message>
        <source>It comes from the option &quot;%1&quot; (ITEM%2 of section &quot;Default&quot;): change or switch it off in File &gt; Default options.</source>
        <extracomment>%1 is the option&apos;s caption as the user named it; ITEM%2 and &quot;Default&quot; name a key and a section of the settings file (keep them); &quot;File &gt; Default options&quot; is the menu command.</extracomment>
        <translation>Procede de la opción «%1» (ITEM%2 de la sección «Default»): cámbiela o desactívela en Archivo &gt; Opciones predeterminadas.</translation>
    </message>
    <message>
        <source>MAME stopped &quot;%1&quot; because the machine %2 failed MAME&apos;s validity checks.</source>
        <extracomment>%1 is the game&apos;s description, %2 MAME&apos;s name for the machine.</extracomment>
        <translation>MAME detuvo «%1» porque la máquina %2 no superó las comprobaciones de validez de MAME.</translation>
    </message>
    <message>
        <source>MAME stopped with a fatal error while starting &quot;%1&quot;.</source>
        <translation>MAME se detuvo con un error fatal al iniciar «%1».</translation>
    </message>
    <message>
        <source>MAME could not initialise a device (video, sound or input) for &quot;%1&quot;.</source>
        <translation>MAME no pudo inicializar un dispositivo (vídeo, sonido o entrada) para «%1».</translation>
    </message>
    <message>
        <source>MAME does not know a machine named &quot;%1&quot;, the directory of &quot;%2&quot;.</source>
        <extracomment>%1 is the game&apos;s directory (MAME&apos;s name for the machine), %2 its description.</extracomment>
        <translation>MAME no conoce ninguna máquina llamada «%1», el directorio de «%2».</translation>
    </message>
    <message>
        <source>MAME suggests: %1.</source>
        <extracomment>%1 is a list of machine names.</extracomment>
        <translation>MAME sugiere: %1.</translation>
    </message>
    <message>
        <source>MAME takes the game&apos;s directory as the machine&apos;s name.</source>
        <translation>MAME toma el directorio del juego como nombre de la máquina.</translation>
    </message>
    <message>
        <source>MAME ended with exit code %1 while running &quot;%2&quot;.</source>
        <extracomment>%1 is MAME&apos;s exit code, %2 the game&apos;s description.</extracomment>
        <translation>MAME terminó con el código de salida %1 mientras ejecutaba «%2».</translation>
    </message>
    <message>
        <source>MAME crashed while running &quot;%1&quot;.</source>
        <translation>MAME falló mientras ejecutaba «%1».</translation>
    </message>
    <message>
        <source>MAME crashed while running &quot;%1&quot; (%2).</source>
        <extracomment>%1 is the game&apos;s description, %2 the signal&apos;s name.</extracomment>
        <translation>MAME falló mientras ejecutaba «%1» (%2).</translation>
    </message>
    <message>
        <source>MAME was ended by a signal while running &quot;%1&quot; (%2).</source>
        <translation>Una señal terminó MAME mientras ejecutaba «%1» (%2).</translation>
    </message>
    <message>
        <source>Command line: %1
MAME&apos;s folder: %2</source>
        <extracomment>%1 is the command that started MAME, %2 the folder MAME ran in.</extracomment>
        <translation>Línea de órdenes: %1
Carpeta de MAME: %2</translation>
    </message>
    <message>
        <source>Crashed</source>
        <translation>Falló</translation>
    </message>
    <message>
        <source>Ended by signal %1 (%2)</source>
        <extracomment>%1 is the signal&apos;s number, %2 its name.</extracomment>
        <translation>Terminado por la señal %1 (%2)</translation>
    </message>
    <message>
        <source>Exit code: %1</source>
        <translation>Código de salida: %1</translation>
    </message>
    <message>
        <source>MAME&apos;s output:</source>
        <translation>Salida de MAME:</translation>
    </message>
    <message>
        <source>MAME&apos;s errors:</source>
        <translation>Errores de MAME:</translation>
    </message>
</context>
<context>
    <name>MameLocation</name>
    <message>
        <source>Invalid MAME drive letter. Check Setup.</source>
        <translation>La letra de unidad de MAME no es válida. Revise la Configuración.</translation>
    </message>
    <message>
        <source>MAME path not found. Check Setup.</source>
        <translation>No se encontró la ruta de MAME. Revise la Configuración.</translation>
    </message>
</context>
<context>
    <name>MameNames</name>
    <message numerus="yes">
        <source>%Ln games named from MAME&apos;s list.</source>
        <extracomment>The English form for one is &quot;1 game named from MAME&apos;s list.&quot;.</extracomment>
        <translation>
            <numerusform>%Ln juego nombrado según la lista de MAME.</numerusform>
            <numerusform>%Ln juegos nombrados según la lista de MAME.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games with a description of their own, left as they are.</source>
        <extracomment>The English form for one is &quot;1 game with a description of their own, left as they are.&quot;.</extracomment>
        <translation>
            <numerusform>%Ln juego con descripción propia, que se deja como está.</numerusform>
            <numerusform>%Ln juegos con descripción propia, que se dejan como están.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games whose folder is no machine that MAME knows.</source>
        <extracomment>The English form for one is &quot;1 game whose folder is no machine that MAME knows.&quot;.</extracomment>
        <translation>
            <numerusform>%Ln juego cuya carpeta no es ninguna máquina que MAME conozca.</numerusform>
            <numerusform>%Ln juegos cuya carpeta no es ninguna máquina que MAME conozca.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln games whose name from MAME could not be stored with it.</source>
        <extracomment>The English form for one is &quot;1 game whose name from MAME could not be stored with it.&quot;.</extracomment>
        <translation>
            <numerusform>%Ln juego cuyo nombre de MAME no se pudo guardar con él.</numerusform>
            <numerusform>%Ln juegos cuyo nombre de MAME no se pudo guardar con ellos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayRecords</name>
    <message>
        <source>under a minute</source>
        <translation>menos de un minuto</translation>
    </message>
    <message numerus="yes">
        <source>%Ln minutes</source>
        <extracomment>The English form for one is &quot;1 minute&quot;.</extracomment>
        <translation>
            <numerusform>%Ln minuto</numerusform>
            <numerusform>%Ln minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 hours</source>
        <extracomment>%1 is a number of hours with one decimal, such as 2.5.</extracomment>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>Never played</source>
        <translation>Nunca jugado</translation>
    </message>
    <message numerus="yes">
        <source>Played %Ln times, %1 in all</source>
        <extracomment>%1 is the time played in all, such as &quot;21 minutes&quot;. The English form for one play is &quot;Played once, %1 in all&quot;.</extracomment>
        <translation>
            <numerusform>Jugado una vez, %1 en total</numerusform>
            <numerusform>Jugado %Ln veces, %1 en total</numerusform>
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
            <numerusform>Jugado una vez, el %1, %2 en total</numerusform>
            <numerusform>Jugado %Ln veces, la última el %1, %2 en total</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewPicture</name>
    <message>
        <source>Game preview %1 is a JPEG picture, which this Zarvel cannot show. Save it as PNG or BMP to see it here.</source>
        <extracomment>%1 is the picture&apos;s file</extracomment>
        <translation>La vista previa %1 es una imagen JPEG, que este Zarvel no puede mostrar. Guárdela como PNG o BMP para verla aquí.</translation>
    </message>
    <message>
        <source>Game preview not found.</source>
        <translation>No se encontró la vista previa del juego.</translation>
    </message>
    <message>
        <source>Game Picture</source>
        <translation>Imagen del juego</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Title Screen</source>
        <translation>Pantalla de título</translation>
    </message>
    <message>
        <source>Flyer</source>
        <extracomment>An advertising leaflet of the arcade game</extracomment>
        <translation>Folleto</translation>
    </message>
    <message>
        <source>Cabinet</source>
        <extracomment>The arcade machine&apos;s cabinet</extracomment>
        <translation>Mueble</translation>
    </message>
    <message>
        <source>Marquee</source>
        <extracomment>The lit sign above an arcade machine&apos;s screen</extracomment>
        <translation>Marquesina</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panel de control</translation>
    </message>
    <message>
        <source>PCB</source>
        <extracomment>The printed circuit board of the arcade machine</extracomment>
        <translation>PCB</translation>
    </message>
    <message>
        <source>Ends</source>
        <extracomment>Pictures of the game&apos;s endings</extracomment>
        <translation>Finales</translation>
    </message>
    <message>
        <source>Bosses</source>
        <translation>Jefes</translation>
    </message>
    <message>
        <source>How To</source>
        <extracomment>The game&apos;s own screen that shows how to play</extracomment>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>The game&apos;s high score screen</extracomment>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>The game&apos;s screen where a player or team is chosen (a noun)</extracomment>
        <translation>Selección</translation>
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
        <translation>Carátula</translation>
    </message>
    <message>
        <source>Artwork Preview</source>
        <extracomment>A picture of the game with MAME&apos;s artwork (bezels, backdrops) around its screen</extracomment>
        <translation>Vista con ilustraciones</translation>
    </message>
</context>
<context>
    <name>ProgramRun</name>
    <message>
        <source>Zarvel could not make a file for MAME&apos;s output in any temporary folder (%1): %2</source>
        <extracomment>%1 is a list of folders, %2 the system&apos;s reason.</extracomment>
        <translation>Zarvel no pudo crear un archivo para la salida de MAME en ninguna carpeta temporal (%1): %2</translation>
    </message>
    <message>
        <source>%1 could not be run: %2</source>
        <extracomment>%1 is the program, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo ejecutar %1: %2</translation>
    </message>
</context>
<context>
    <name>RecoveryMerge</name>
    <message>
        <source>[%1] %2: another program had set &quot;%3&quot;; yours, &quot;%4&quot;, is kept.</source>
        <translation>[%1] %2: otro programa había puesto «%3»; se conserva el suyo, «%4».</translation>
    </message>
    <message>
        <source>Game %1: another program had changed it too; both versions are kept.</source>
        <extracomment>%1 is a game&apos;s description.</extracomment>
        <translation>Juego %1: otro programa también lo había cambiado; se conservan las dos versiones.</translation>
    </message>
    <message>
        <source>It could not be read.</source>
        <translation>No se pudo leer.</translation>
    </message>
</context>
<context>
    <name>RomAudit</name>
    <message>
        <source>good</source>
        <extracomment>A game&apos;s ROMs as MAME found them.</extracomment>
        <translation>correctas</translation>
    </message>
    <message>
        <source>best available</source>
        <extracomment>A game&apos;s ROMs as MAME found them: not a perfect set, the best one known.</extracomment>
        <translation>las mejores disponibles</translation>
    </message>
    <message>
        <source>needs no ROMs</source>
        <translation>no necesita ROMs</translation>
    </message>
    <message>
        <source>bad</source>
        <extracomment>A game&apos;s ROMs as MAME found them.</extracomment>
        <translation>incorrectas</translation>
    </message>
    <message>
        <source>not a machine MAME knows</source>
        <translation>no es una máquina que MAME conozca</translation>
    </message>
    <message>
        <source>not checked</source>
        <extracomment>A game&apos;s ROMs, not yet checked by MAME.</extracomment>
        <translation>sin comprobar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln good</source>
        <translation>
            <numerusform>%Ln correcto</numerusform>
            <numerusform>%Ln correctos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln best available</source>
        <translation>
            <numerusform>%Ln con las mejores disponibles</numerusform>
            <numerusform>%Ln con las mejores disponibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln need(s) no ROMs</source>
        <translation>
            <numerusform>%Ln no necesita ROMs</numerusform>
            <numerusform>%Ln no necesitan ROMs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln bad</source>
        <translation>
            <numerusform>%Ln incorrecto</numerusform>
            <numerusform>%Ln incorrectos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not found</source>
        <translation>
            <numerusform>%Ln no encontrado</numerusform>
            <numerusform>%Ln no encontrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln unknown to MAME</source>
        <translation>
            <numerusform>%Ln desconocido para MAME</numerusform>
            <numerusform>%Ln desconocidos para MAME</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not checked</source>
        <translation>
            <numerusform>%Ln sin comprobar</numerusform>
            <numerusform>%Ln sin comprobar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>Settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the settings file, %2 the reason it could not be saved.</extracomment>
        <translation>No se pudo guardar la configuración en %1.

%2</translation>
    </message>
</context>
<context>
    <name>WindowsError</name>
    <message>
        <source>Windows error %1</source>
        <extracomment>%1 is the number of an error that Windows has no text for.</extracomment>
        <translation>Error de Windows %1</translation>
    </message>
</context>
<context>
    <name>WriteLock</name>
    <message>
        <source>The lock file %1 cannot be made.</source>
        <translation>No se puede crear el archivo de bloqueo %1.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be locked (Windows error %2).</source>
        <extracomment>%1 is the lock file, %2 the number of Windows&apos; error.</extracomment>
        <translation>No se puede bloquear el archivo de bloqueo %1 (error de Windows %2).</translation>
    </message>
    <message>
        <source>The lock file %1 is a symbolic link, which is never followed.</source>
        <translation>El archivo de bloqueo %1 es un enlace simbólico, y estos nunca se siguen.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be opened: %2</source>
        <extracomment>%1 is the lock file, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede abrir el archivo de bloqueo %1: %2</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made: %2</source>
        <translation>No se puede crear el archivo de bloqueo %1: %2</translation>
    </message>
    <message>
        <source>The lock file %1 is neither a file nor a folder.</source>
        <translation>El archivo de bloqueo %1 no es ni un archivo ni una carpeta.</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be locked: %2</source>
        <extracomment>%1 is the lock file, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede bloquear el archivo de bloqueo %1: %2</translation>
    </message>
</context>
<context>
    <name>zarvel::AboutDialog</name>
    <message>
        <source>About Zarvel</source>
        <translation>Acerca de Zarvel</translation>
    </message>
    <message>
        <source>Zarvel %1, a front end for MAME</source>
        <extracomment>%1 is the program&apos;s version, e.g. 1.4.0</extracomment>
        <translation>Zarvel %1, interfaz para MAME</translation>
    </message>
    <message>
        <source>Written by the Zarvel developers</source>
        <translation>Por los desarrolladores de Zarvel</translation>
    </message>
    <message>
        <source>Built with Qt %1</source>
        <extracomment>%1 is the version of the Qt library, e.g. 6.4.2</extracomment>
        <translation>Compilado con Qt %1</translation>
    </message>
    <message>
        <source>MAME: %1</source>
        <extracomment>%1 is the web address of the MAME project</extracomment>
        <translation>MAME: %1</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <extracomment>%1 is the path of the settings file in use</extracomment>
        <translation>Configuración: %1</translation>
    </message>
    <message>
        <source>Open &amp;Folder</source>
        <translation>Abrir &amp;carpeta</translation>
    </message>
    <message>
        <source>The folder could not be opened.</source>
        <translation>No se pudo abrir la carpeta.</translation>
    </message>
</context>
<context>
    <name>zarvel::Catalogue</name>
    <message>
        <source>Description</source>
        <extracomment>The game list&apos;s column of game descriptions.</extracomment>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>A game&apos;s texts cannot contain &quot;;&quot;.</source>
        <translation>Los textos de un juego no pueden contener «;».</translation>
    </message>
    <message>
        <source>A game&apos;s texts cannot contain line breaks.</source>
        <translation>Los textos de un juego no pueden contener saltos de línea.</translation>
    </message>
    <message>
        <source>A game&apos;s texts cannot contain NUL characters, which the settings file cannot store; one came from the file itself. Retype the text to remove it.</source>
        <translation>Los textos de un juego no pueden contener caracteres NUL, que el archivo de configuración no puede guardar; uno venía del propio archivo. Vuelva a escribir el texto para quitarlo.</translation>
    </message>
    <message>
        <source>The description, directory and preview path together are %1 characters long; at most %2 can be stored.</source>
        <translation>La descripción, el directorio y la ruta de la vista previa suman %1 caracteres; se pueden guardar como máximo %2.</translation>
    </message>
</context>
<context>
    <name>zarvel::DirectoryDialog</name>
    <message>
        <source>Directory</source>
        <translation>Directorio</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>zarvel::ExitSave</name>
    <message>
        <source>%1

This session&apos;s changes are kept until you choose: try again, quit without saving them, or go back to Zarvel.</source>
        <extracomment>%1 says why the settings could not be saved</extracomment>
        <translation>%1

Los cambios de esta sesión se conservan hasta que elija: reintentar, salir sin guardarlos o volver a Zarvel.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Quit Without Saving</source>
        <translation>Salir &amp;sin guardar</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>Your last session ended with the system before its changes could be saved in %1. They were kept in %2.

Bring them back now?</source>
        <extracomment>%1 is the settings file, %2 the recovery file beside it</extracomment>
        <translation>Su última sesión terminó con el apagado del sistema antes de que sus cambios se pudieran guardar en %1. Se conservaron en %2.

¿Recuperarlos ahora?</translation>
    </message>
    <message>
        <source>&amp;Bring Back</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>Ask &amp;Later</source>
        <translation>Preguntar más &amp;tarde</translation>
    </message>
    <message>
        <source>Your changes are back. Another program had changed some of the same things since:

%1</source>
        <extracomment>%1 lists the changed things, one a line</extracomment>
        <translation>Sus cambios se han recuperado. Entretanto, otro programa había cambiado algunas de las mismas cosas:

%1</translation>
    </message>
</context>
<context>
    <name>zarvel::FindDialog</name>
    <message>
        <source>Find game among the %1</source>
        <extracomment>%1 names the games the list shows, such as &quot;favourites&quot;.</extracomment>
        <translation>Buscar juego entre los %1</translation>
    </message>
    <message>
        <source>Find game</source>
        <translation>Buscar juego</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Matching games</source>
        <translation>Juegos que coinciden</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>%1 of %2 %3 match</source>
        <extracomment>%1 games match out of %2 shown; %3 names the games shown, such as &quot;favourites&quot;.</extracomment>
        <translation>%1 de %2 %3 coinciden</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln games match</source>
        <translation>
            <numerusform>%1 de %Ln juego coinciden</numerusform>
            <numerusform>%1 de %Ln juegos coinciden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zarvel::GameEditorDialog</name>
    <message>
        <source>Add</source>
        <extracomment>The dialog&apos;s title until it is told whether it adds or edits a game.</extracomment>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit game</source>
        <translation>Editar juego</translation>
    </message>
    <message>
        <source>Add game</source>
        <translation>Añadir juego</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Directorio:</translation>
    </message>
    <message>
        <source>Preview path:</source>
        <translation>Vista previa:</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Elegir directorio</translation>
    </message>
    <message>
        <source>Choose preview file</source>
        <translation>Elegir archivo de vista previa</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>%1 is already on the list as %2</source>
        <extracomment>%1 is a game&apos;s directory, %2 the description it has on the list.</extracomment>
        <translation>%1 ya está en la lista como %2</translation>
    </message>
    <message>
        <source>Preview file</source>
        <translation>Archivo de vista previa</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)</source>
        <translation>Mapa de bits (*.bmp)</translation>
    </message>
</context>
<context>
    <name>zarvel::GameFilter</name>
    <message>
        <source>favourites</source>
        <extracomment>Fills &quot;Find game among the %1&quot; and &quot;%1 of %2 %3 match&quot;.</extracomment>
        <translation>favoritos</translation>
    </message>
    <message>
        <source>played games</source>
        <extracomment>Fills &quot;Find game among the %1&quot; and &quot;%1 of %2 %3 match&quot;.</extracomment>
        <translation>juegos jugados</translation>
    </message>
    <message>
        <source>games that will play</source>
        <extracomment>Fills &quot;Find game among the %1&quot; and &quot;%1 of %2 %3 match&quot;.</extracomment>
        <translation>juegos que se pueden jugar</translation>
    </message>
    <message>
        <source>games shown</source>
        <extracomment>Fills &quot;Find game among the %1&quot; and &quot;%1 of %2 %3 match&quot;.</extracomment>
        <translation>juegos mostrados</translation>
    </message>
</context>
<context>
    <name>zarvel::GameListView</name>
    <message>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
</context>
<context>
    <name>zarvel::GameScan</name>
    <message numerus="yes">
        <source>and %Ln more</source>
        <extracomment>Ends a list of names cut short: how many names are not shown.</extracomment>
        <translation>
            <numerusform>y %Ln más</numerusform>
            <numerusform>y %Ln más</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing new in MAME&apos;s folders</source>
        <translation>No hay nada nuevo en las carpetas de MAME</translation>
    </message>
    <message>
        <source>Auto Scan added %1</source>
        <extracomment>%1 is a number of games, such as &quot;2 games&quot;.</extracomment>
        <translation>Escanear ha añadido %1</translation>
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
            <numerusform>se ha omitido %Ln BIOS o dispositivo</numerusform>
            <numerusform>se han omitido %Ln BIOS y dispositivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files in MAME&apos;s ROM folders are no machines MAME knows</source>
        <extracomment>The English form for one is &quot;1 file in MAME&apos;s ROM folders is no machine MAME knows&quot;.</extracomment>
        <translation>
            <numerusform>%Ln archivo de las carpetas de ROMs de MAME no es ninguna máquina que MAME conozca</numerusform>
            <numerusform>%Ln archivos de las carpetas de ROMs de MAME no son máquinas que MAME conozca</numerusform>
        </translation>
    </message>
    <message>
        <source>Passed over:
%1</source>
        <extracomment>%1 is a list of file names, one a line.</extracomment>
        <translation>Omitidos:
%1</translation>
    </message>
    <message>
        <source>Not games (BIOS sets, devices):
%1</source>
        <extracomment>%1 is a list of machine names, one a line.</extracomment>
        <translation>No son juegos (BIOS, dispositivos):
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
        <translation>%1 se está iniciando…</translation>
    </message>
    <message>
        <source>Starting %1…</source>
        <extracomment>%1 is the game&apos;s description.</extracomment>
        <translation>Iniciando %1…</translation>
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
        <translation>%1 (de su original, %2)</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>The frame under the preview that shows the game&apos;s history and other texts</extracomment>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Reading MAME&apos;s history files…</source>
        <translation>Leyendo los archivos de historia de MAME…</translation>
    </message>
    <message>
        <source>MAME Information</source>
        <extracomment>The heading over what MAME&apos;s information file says of the game</extracomment>
        <translation>Información de MAME</translation>
    </message>
    <message>
        <source>Commands</source>
        <extracomment>The heading over the game&apos;s controls and moves, from MAME&apos;s command file</extracomment>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>MAME&apos;s history files tell nothing of this game.</source>
        <translation>Los archivos de historia de MAME no dicen nada de este juego.</translation>
    </message>
    <message>
        <source>No history files were found. Put history.xml, mameinfo.dat or command.dat in MAME&apos;s history folder to read about the games here.</source>
        <translation>No se encontraron archivos de historia. Ponga history.xml, mameinfo.dat o command.dat en la carpeta de historia de MAME para leer aquí sobre los juegos.</translation>
    </message>
</context>
<context>
    <name>zarvel::GamesPanel</name>
    <message>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Press Auto Scan to find your games.</source>
        <extracomment>Said in the empty game list; Auto Scan is the button&apos;s caption</extracomment>
        <translation>Pulse Escanear para encontrar sus juegos.</translation>
    </message>
    <message>
        <source>Choose MAME in File &gt; Setup, then press Auto Scan.</source>
        <translation>Elija MAME en Archivo &gt; Configuración y pulse Escanear.</translation>
    </message>
</context>
<context>
    <name>zarvel::HelpWindow</name>
    <message>
        <source>On %1</source>
        <extracomment>Begins the user guide&apos;s paragraphs for one system (%1 is Linux or Windows); the translated guide&apos;s paragraphs begin with the same words in bold</extracomment>
        <translation>En %1</translation>
    </message>
    <message>
        <source>Zarvel Help</source>
        <translation>Ayuda de Zarvel</translation>
    </message>
</context>
<context>
    <name>zarvel::LanguageMenu</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Same as the Desktop</source>
        <extracomment>Help &gt; Language: the language of the desktop, whichever it is</extracomment>
        <translation>&amp;Igual que el escritorio</translation>
    </message>
    <message>
        <source>Zarvel will speak the desktop&apos;s language from its next start.</source>
        <translation>Zarvel estará en el idioma del escritorio a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>Zarvel will speak %1 from its next start.</source>
        <translation>Zarvel estará en %1 a partir del próximo inicio.</translation>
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
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>Filters</source>
        <extracomment>The filter bar&apos;s name, as the window&apos;s list of toolbars shows it</extracomment>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Search games</source>
        <translation>Buscar juegos</translation>
    </message>
    <message>
        <source>Shows the games whose description or directory holds these words (Ctrl+K; Esc clears)</source>
        <translation>Muestra los juegos cuya descripción o directorio contiene estas palabras (Ctrl+K; Esc borra)</translation>
    </message>
    <message>
        <source>&amp;Working only</source>
        <translation>Solo &amp;funcionales</translation>
    </message>
    <message>
        <source>Only games whose emulation MAME calls working or imperfect</source>
        <translation>Solo los juegos cuya emulación MAME considera que funciona o es imperfecta</translation>
    </message>
    <message>
        <source>&amp;Years:</source>
        <extracomment>The filter of the years games came out in</extracomment>
        <translation>Añ&amp;os:</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <extracomment>The filter of how many players games take</extracomment>
        <translation>Ju&amp;gadores:</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <extracomment>The Players filter&apos;s last choice: games for four players or more</extracomment>
        <translation>%1 o más</translation>
    </message>
    <message>
        <source>C&amp;ontrols:</source>
        <extracomment>The filter of the kinds of control games have (joystick, trackball...)</extracomment>
        <translation>Co&amp;ntroles:</translation>
    </message>
    <message>
        <source>Manufac&amp;turer:</source>
        <translation>Fa&amp;bricante:</translation>
    </message>
    <message>
        <source>Cate&amp;gory:</source>
        <extracomment>The filter of the games&apos; genres, from MAME&apos;s category files</extracomment>
        <translation>Ca&amp;tegoría:</translation>
    </message>
    <message>
        <source>Only games of this category, as MAME&apos;s category files (catver.ini) name it</source>
        <translation>Solo los juegos de esta categoría, según la nombran los archivos de categorías de MAME (catver.ini)</translation>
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
        <translation>Se ha eliminado %1. Ctrl+Z lo recupera.</translation>
    </message>
    <message>
        <source>Brought back %1.</source>
        <translation>Se ha recuperado %1.</translation>
    </message>
</context>
<context>
    <name>zarvel::Mame</name>
    <message>
        <source>MAME could not be started.

%1</source>
        <translation>No se pudo iniciar MAME.

%1</translation>
    </message>
    <message>
        <source>Asking MAME where it keeps its files…</source>
        <translation>Preguntando a MAME dónde guarda sus archivos…</translation>
    </message>
    <message>
        <source>MAME&apos;s configuration</source>
        <extracomment>What MAME was asked for, as in &quot;MAME crashed while running &quot;%1&quot;.&quot;</extracomment>
        <translation>configuración de MAME</translation>
    </message>
    <message>
        <source>MAME could not tell where it keeps its files.</source>
        <translation>MAME no pudo decir dónde guarda sus archivos.</translation>
    </message>
    <message>
        <source>Reading MAME&apos;s list of machines…</source>
        <translation>Leyendo la lista de máquinas de MAME…</translation>
    </message>
    <message>
        <source>MAME&apos;s list of machines</source>
        <extracomment>What MAME was asked for, as in &quot;MAME crashed while running &quot;%1&quot;.&quot;</extracomment>
        <translation>lista de máquinas de MAME</translation>
    </message>
    <message>
        <source>MAME could not list its machines.</source>
        <translation>MAME no pudo listar sus máquinas.</translation>
    </message>
    <message>
        <source>Reading MAME&apos;s facts about its machines…</source>
        <translation>Leyendo los datos de MAME sobre sus máquinas…</translation>
    </message>
    <message>
        <source>MAME&apos;s machine facts</source>
        <extracomment>What MAME was asked for, as in &quot;MAME crashed while running &quot;%1&quot;.&quot;</extracomment>
        <translation>datos de las máquinas de MAME</translation>
    </message>
    <message>
        <source>MAME could not tell the facts about its machines.</source>
        <translation>MAME no pudo dar los datos de sus máquinas.</translation>
    </message>
</context>
<context>
    <name>zarvel::MameQuery</name>
    <message numerus="yes">
        <source>MAME gave no complete answer within %Ln second(s), so Zarvel stopped it.</source>
        <translation>
            <numerusform>MAME no dio una respuesta completa en %Ln segundo, así que Zarvel lo detuvo.</numerusform>
            <numerusform>MAME no dio una respuesta completa en %Ln segundos, así que Zarvel lo detuvo.</numerusform>
        </translation>
    </message>
    <message>
        <source>MAME wrote more than %1 MB in answer, far more than MAME writes, so Zarvel stopped it.</source>
        <extracomment>%1 is a number of megabytes.</extracomment>
        <translation>MAME escribió más de %1 MB como respuesta, mucho más de lo que MAME escribe, así que Zarvel lo detuvo.</translation>
    </message>
</context>
<context>
    <name>zarvel::MenuBar</name>
    <message>
        <source>&amp;Description</source>
        <extracomment>View &gt; Sort By: the column of the games&apos; descriptions (their titles)</extracomment>
        <translation>&amp;Descripción</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <extracomment>View &gt; Sort By: the column of the year a game came out</extracomment>
        <translation>&amp;Año</translation>
    </message>
    <message>
        <source>&amp;Manufacturer</source>
        <translation>&amp;Fabricante</translation>
    </message>
    <message>
        <source>&amp;Status</source>
        <extracomment>View &gt; Sort By: the column of how well MAME emulates a game (working, imperfect...)</extracomment>
        <translation>&amp;Estado</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <extracomment>View &gt; Sort By: the column of how many players a game takes</extracomment>
        <translation>&amp;Jugadores</translation>
    </message>
    <message>
        <source>&amp;ROMs</source>
        <extracomment>View &gt; Sort By: the column of MAME&apos;s verdict on a game&apos;s ROM files</extracomment>
        <translation>&amp;ROMs</translation>
    </message>
    <message>
        <source>&amp;Favourite</source>
        <extracomment>View &gt; Sort By: the column that marks the user&apos;s favourite games</extracomment>
        <translation>Fa&amp;vorito</translation>
    </message>
    <message>
        <source>P&amp;lays</source>
        <extracomment>View &gt; Sort By: the column of how many times a game was played</extracomment>
        <translation>&amp;Partidas</translation>
    </message>
    <message>
        <source>Las&amp;t Played</source>
        <translation>Ú&amp;ltima partida</translation>
    </message>
    <message>
        <source>&amp;Category</source>
        <translation>&amp;Categoría</translation>
    </message>
    <message>
        <source>&amp;Version Added</source>
        <extracomment>View &gt; Sort By: the column of the MAME version that added a game</extracomment>
        <translation>Añad&amp;ido en</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>View &gt; Sort By: the column that marks the games with options of their own</extracomment>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <extracomment>File menu: the program&apos;s settings (where MAME is, its folders)</extracomment>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Default options</source>
        <extracomment>File menu: the MAME options every game starts with</extracomment>
        <translation>&amp;Opciones predeterminadas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo Delete</source>
        <translation>&amp;Deshacer eliminación</translation>
    </message>
    <message>
        <source>&amp;Add game</source>
        <translation>&amp;Añadir juego</translation>
    </message>
    <message>
        <source>Edi&amp;t game</source>
        <translation>&amp;Editar juego</translation>
    </message>
    <message>
        <source>Game &amp;Options…</source>
        <translation>&amp;Opciones del juego…</translation>
    </message>
    <message>
        <source>&amp;Delete game</source>
        <translation>E&amp;liminar juego</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Buscar…</translation>
    </message>
    <message>
        <source>&amp;Search Games</source>
        <translation>Bu&amp;scar juegos</translation>
    </message>
    <message>
        <source>&amp;Names from MAME</source>
        <extracomment>Edit menu: takes the games&apos; descriptions from MAME&apos;s list of machines</extracomment>
        <translation>&amp;Nombres de MAME</translation>
    </message>
    <message>
        <source>Fa&amp;vourite</source>
        <extracomment>Edit menu: a check mark that makes the selected game one of the user&apos;s favourites</extracomment>
        <translation>&amp;Favorito</translation>
    </message>
    <message>
        <source>Check &amp;ROMs</source>
        <translation>&amp;Comprobar ROMs</translation>
    </message>
    <message>
        <source>Check All ROMs A&amp;gain</source>
        <translation>Comprobar &amp;todas las ROMs de nuevo</translation>
    </message>
    <message>
        <source>Auto &amp;Scan</source>
        <translation>Es&amp;canear</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <extracomment>Starts the selected game in MAME</extracomment>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;All Games</source>
        <translation>&amp;Todos los juegos</translation>
    </message>
    <message>
        <source>&amp;Favourites Only</source>
        <translation>Solo &amp;favoritos</translation>
    </message>
    <message>
        <source>&amp;Played Games Only</source>
        <translation>Solo juegos &amp;jugados</translation>
    </message>
    <message>
        <source>Games That Will Pla&amp;y</source>
        <translation>Juegos que se &amp;pueden jugar</translation>
    </message>
    <message>
        <source>C&amp;lones as Games of Their Own</source>
        <translation>C&amp;lones como juegos independientes</translation>
    </message>
    <message>
        <source>Clones &amp;Under Their Parents</source>
        <translation>Clones a&amp;grupados con su original</translation>
    </message>
    <message>
        <source>&amp;Hide Clones</source>
        <translation>Ocultar &amp;clones</translation>
    </message>
    <message>
        <source>Show BIOS Sets and &amp;Devices</source>
        <translation>Mostrar BIOS y &amp;dispositivos</translation>
    </message>
    <message>
        <source>Hide &amp;Mature Games</source>
        <translation>Ocultar juegos para &amp;adultos</translation>
    </message>
    <message>
        <source>Hides the games MAME&apos;s category files mark mature</source>
        <translation>Oculta los juegos que los archivos de categorías de MAME marcan para adultos</translation>
    </message>
    <message>
        <source>&amp;Clear Filters</source>
        <translation>&amp;Quitar filtros</translation>
    </message>
    <message>
        <source>&amp;Sort By</source>
        <translation>&amp;Ordenar por</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>A&amp;scendente</translation>
    </message>
    <message>
        <source>D&amp;escending</source>
        <translation>Desce&amp;ndente</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Zarvel &amp;Help</source>
        <extracomment>Help menu: the user guide; Zarvel is the program&apos;s name</extracomment>
        <translation>&amp;Ayuda de Zarvel</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu: the About box</extracomment>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Filter &amp;Bar</source>
        <translation>&amp;Barra de filtros</translation>
    </message>
</context>
<context>
    <name>zarvel::OptionsDialog</name>
    <message>
        <source>MAME also looks for a game&apos;s files in the folders beside MAME (a game&apos;s own folder), before its own ROM folders.</source>
        <translation>MAME busca también los archivos de un juego en las carpetas junto a MAME (la carpeta propia del juego), antes que en sus propias carpetas de ROMs.</translation>
    </message>
    <message>
        <source>The BIOS the game starts with, among those MAME has for it.</source>
        <translation>La BIOS con la que se inicia el juego, entre las que MAME tiene para él.</translation>
    </message>
    <message>
        <source>MAME starts the game without showing its information screen first.</source>
        <translation>MAME inicia el juego sin mostrar antes su pantalla de información.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Game Options: %1</source>
        <extracomment>%1 is the game&apos;s description.</extracomment>
        <translation>Opciones del juego: %1</translation>
    </message>
    <message>
        <source>Options menu</source>
        <translation>Lista de opciones</translation>
    </message>
    <message>
        <source>Current option</source>
        <translation>Opción actual</translation>
    </message>
    <message>
        <source>This option cannot be changed here.</source>
        <translation>Esta opción no se puede cambiar aquí.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Same as Default options</source>
        <translation>&amp;Igual que la predeterminada</translation>
    </message>
    <message>
        <source>Set for this game</source>
        <translation>Definida para este juego</translation>
    </message>
    <message>
        <source>Same as Default options</source>
        <translation>Igual que en Opciones predeterminadas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be changed here.</source>
        <extracomment>%1 is the option&apos;s caption.</extracomment>
        <translation>«%1» no se puede cambiar aquí.</translation>
    </message>
    <message>
        <source>%1

The options are kept until you choose: try again, or go back to them.</source>
        <extracomment>%1 says why the settings could not be saved.</extracomment>
        <translation>%1

Las opciones se conservan hasta que elija: reintentar o volver a ellas.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Volver</translation>
    </message>
</context>
<context>
    <name>zarvel::PictureBox</name>
    <message>
        <source>No preview</source>
        <extracomment>Shown in place of a game&apos;s preview picture when it has none.</extracomment>
        <translation>Sin vista previa</translation>
    </message>
</context>
<context>
    <name>zarvel::PreviewPanel</name>
    <message>
        <source>Preview</source>
        <extracomment>The frame with the selected game&apos;s picture</extracomment>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The list that chooses which of the game&apos;s pictures is shown</extracomment>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Game facts</source>
        <translation>Datos del juego</translation>
    </message>
</context>
<context>
    <name>zarvel::RecentMenu</name>
    <message>
        <source>&amp;Recently Played</source>
        <translation>Jugados &amp;recientemente</translation>
    </message>
    <message>
        <source>No games played yet</source>
        <translation>Aún no se ha jugado a ningún juego</translation>
    </message>
</context>
<context>
    <name>zarvel::RomCheck</name>
    <message>
        <source>ROM check stopped: MAME&apos;s program changed while it ran.</source>
        <translation>Comprobación de ROMs detenida: el programa de MAME cambió mientras se ejecutaba.</translation>
    </message>
    <message>
        <source>ROM check stopped.</source>
        <translation>Comprobación de ROMs detenida.</translation>
    </message>
    <message>
        <source>Every game&apos;s ROMs are checked, and none changed since.</source>
        <translation>Las ROMs de todos los juegos están comprobadas y ninguna ha cambiado desde entonces.</translation>
    </message>
    <message>
        <source>MAME could not be started.

%1</source>
        <translation>No se pudo iniciar MAME.

%1</translation>
    </message>
    <message>
        <source>ROMs checked: %1.</source>
        <extracomment>%1 is a number of games (&quot;25 games&quot;).</extracomment>
        <translation>ROMs comprobadas: %1.</translation>
    </message>
    <message>
        <source>ROMs checked: %1: %2.</source>
        <extracomment>%1 is a number of games (&quot;25 games&quot;), %2 how many are in each state (&quot;20 good, 2 bad, 3 not found&quot;).</extracomment>
        <translation>ROMs comprobadas: %1: %2.</translation>
    </message>
    <message>
        <source>MAME crashed while checking the ROMs.</source>
        <translation>MAME falló mientras comprobaba las ROMs.</translation>
    </message>
    <message>
        <source>MAME could not check the ROMs (exit code %1).</source>
        <translation>MAME no pudo comprobar las ROMs (código de salida %1).</translation>
    </message>
    <message>
        <source>ROM check stopped; what MAME said so far is kept.</source>
        <translation>Comprobación de ROMs detenida; se conserva lo que MAME ha dicho hasta ahora.</translation>
    </message>
</context>
<context>
    <name>zarvel::Session</name>
    <message>
        <source>Settings could not be read from %1.

%2

Zarvel starts without them.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason</extracomment>
        <translation>No se pudo leer la configuración de %1.

%2

Zarvel se inicia sin ella.</translation>
    </message>
    <message>
        <source>Settings cannot be saved in %1.

%2

Zarvel starts, but what you change is not kept until this is put right.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason</extracomment>
        <translation>No se puede guardar la configuración en %1.

%2

Zarvel se inicia, pero lo que cambie no se conservará hasta que esto se corrija.</translation>
    </message>
    <message>
        <source>MAME is missing: %1 is not there. Check Setup.</source>
        <extracomment>%1 is MAME&apos;s program file</extracomment>
        <translation>Falta MAME: %1 no existe. Revise la Configuración.</translation>
    </message>
    <message>
        <source>%1 is a favourite.</source>
        <extracomment>%1 is the game&apos;s description</extracomment>
        <translation>%1 es un favorito.</translation>
    </message>
    <message>
        <source>%1 is no longer a favourite.</source>
        <extracomment>%1 is the game&apos;s description</extracomment>
        <translation>%1 ya no es un favorito.</translation>
    </message>
</context>
<context>
    <name>zarvel::SetupDialog</name>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>MAME Path:</source>
        <translation>Ruta MAME:</translation>
    </message>
    <message>
        <source>Choose MAME</source>
        <translation>Elegir MAME</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>No MAME was found on this computer.</source>
        <translation>No se encontró MAME en este equipo.</translation>
    </message>
    <message>
        <source>No MAME is chosen.</source>
        <translation>No se ha elegido MAME.</translation>
    </message>
    <message>
        <source>%1 Download MAME from &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;, unpack it into a folder such as C:\MAME, and choose its mame.exe with &quot;...&quot;.</source>
        <extracomment>%1 says that no MAME was found or chosen; %2 is the address of MAME&apos;s downloads.</extracomment>
        <translation>%1 Descargue MAME de &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;, descomprímalo en una carpeta como C:\MAME y elija su mame.exe con «...».</translation>
    </message>
    <message>
        <source>%1 Install your distribution&apos;s MAME package (on Debian: sudo apt install mame), then choose /usr/games/mame with &quot;...&quot;.</source>
        <extracomment>%1 says that no MAME was found or chosen.</extracomment>
        <translation>%1 Instale el paquete de MAME de su distribución (en Debian: sudo apt install mame) y elija /usr/games/mame con «...».</translation>
    </message>
    <message>
        <source>There is no program at this path.</source>
        <translation>No hay ningún programa en esta ruta.</translation>
    </message>
    <message>
        <source>The program could not be started.</source>
        <translation>No se pudo iniciar el programa.</translation>
    </message>
    <message>
        <source>Asking the program whether it is MAME…</source>
        <translation>Preguntando al programa si es MAME…</translation>
    </message>
    <message>
        <source>MAME %1 answers.</source>
        <extracomment>%1 is MAME&apos;s version, such as 0.251.</extracomment>
        <translation>Responde MAME %1.</translation>
    </message>
    <message>
        <source>This program does not answer as MAME does.</source>
        <translation>Este programa no responde como MAME.</translation>
    </message>
    <message>
        <source>MAME Path</source>
        <translation>Ruta de MAME</translation>
    </message>
</context>
<context>
    <name>zarvel::StatusPanel</name>
    <message>
        <source>Waiting for another program to finish writing %1…</source>
        <extracomment>%1 is the settings file</extracomment>
        <translation>Esperando a que otro programa termine de escribir %1…</translation>
    </message>
    <message>
        <source>%1: %v of %m</source>
        <extracomment>A progress bar&apos;s words: %1 is the work (Checking ROMs), %v how much is done and %m all there is; keep %v and %m as they are</extracomment>
        <translation>%1: %v de %m</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>The button that stops the work the status bar shows</extracomment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <extracomment>The game count when a filter is on: %1 is how many the list shows, %2 the count of all games (&quot;45,294 games&quot;)</extracomment>
        <translation>%1 de %2 mostrados</translation>
    </message>
    <message>
        <source>Stop: %1</source>
        <extracomment>The Stop button&apos;s name for a screen reader: %1 is the work it stops</extracomment>
        <translation>Detener: %1</translation>
    </message>
    <message>
        <source>Stop checking roms</source>
        <extracomment>The Stop button&apos;s name for a screen reader while the ROM check runs</extracomment>
        <translation>Detener la comprobación de ROMs</translation>
    </message>
    <message>
        <source>Checking ROMs</source>
        <translation>Comprobando ROMs</translation>
    </message>
</context>
<context>
    <name>zarvel::WindowDialogs</name>
    <message>
        <source>Some of the game options of %1 in the settings file cannot be used and are left out:

%2</source>
        <extracomment>%1 is the game&apos;s description, %2 the options left out, one a line</extracomment>
        <translation>Algunas de las opciones del juego %1 del archivo de configuración no se pueden usar y se omiten:

%2</translation>
    </message>
    <message>
        <source>Asking MAME…</source>
        <translation>Preguntando a MAME…</translation>
    </message>
</context>
</TS>
