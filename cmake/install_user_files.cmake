# Runs at install time: the sample settings file (only where there is none
# yet) and a freedesktop entry that starts the program from this folder.
set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
get_filename_component(folder "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)

if(EXISTS "${prefix}/zarvel.INI")
    message(STATUS "Kept: ${prefix}/zarvel.INI")
else()
    message(STATUS "Installing: ${prefix}/zarvel.INI")
    # The Windows sample is zarvel-windows.INI in the sources.
    configure_file("${ZARVEL_SAMPLE_SETTINGS}" "${prefix}/zarvel.INI" COPYONLY)
endif()

# Exec takes the program as a quoted argument: inside the quotes \ " ` and $
# are escaped with a backslash, the value as a whole escapes every backslash
# once more, and % is doubled. Path and Icon are plain strings.
set(exec "${folder}/zarvel")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\"" "\\\"" exec "${exec}")
string(REPLACE "`" "\\`" exec "${exec}")
string(REPLACE "$" "\\$" exec "${exec}")
set(exec "\"${exec}\"")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
set(plain "${folder}")
string(REPLACE "\\" "\\\\" plain "${plain}")

message(STATUS "Installing: ${prefix}/zarvel.desktop")
file(WRITE "${prefix}/zarvel.desktop"
"[Desktop Entry]
Type=Application
Name=Zarvel
GenericName=MAME front end
Comment=Keep a catalogue of arcade games and start them in MAME
Exec=${exec}
Path=${plain}
Icon=${plain}/zarvel.png
Terminal=false
Categories=Game;Emulator;
")
file(CHMOD "${prefix}/zarvel.desktop" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
