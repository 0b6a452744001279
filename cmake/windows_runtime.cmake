# A Windows build made on Linux: every program lands in bin/ with the DLLs
# and Qt plugins it needs beside it, so that it runs under Wine (and from a
# copy of that folder on Windows) with nothing installed.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

get_target_property(zarvel_qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT zarvel_qt_core_dll)
    get_target_property(zarvel_qt_core_dll Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(zarvel_qt_bin "${zarvel_qt_core_dll}" DIRECTORY)
get_filename_component(zarvel_qt_prefix "${zarvel_qt_bin}" DIRECTORY)

# The compiler's own runtime: libstdc++, libgcc and winpthread.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE zarvel_libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgcc_s_seh-1.dll
    OUTPUT_VARIABLE zarvel_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
    OUTPUT_VARIABLE zarvel_winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
foreach(dll IN ITEMS "${zarvel_libstdcxx}" "${zarvel_libgcc}" "${zarvel_winpthread}")
    if(NOT IS_ABSOLUTE "${dll}" OR NOT EXISTS "${dll}")
        message(FATAL_ERROR "The MinGW runtime DLL ${dll} was not found")
    endif()
endforeach()

set(ZARVEL_WINDOWS_DLLS
    "${zarvel_qt_bin}/Qt6Core.dll" "${zarvel_qt_bin}/Qt6Gui.dll" "${zarvel_qt_bin}/Qt6Widgets.dll"
    "${zarvel_libstdcxx}" "${zarvel_libgcc}" "${zarvel_winpthread}")
set(ZARVEL_WINDOWS_TEST_DLLS "${zarvel_qt_bin}/Qt6Test.dll")
set(ZARVEL_QT_PLUGINS "${zarvel_qt_prefix}/plugins")

set(zarvel_bin ${PROJECT_BINARY_DIR}/bin)
add_custom_target(windows-runtime ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${zarvel_bin}/platforms ${zarvel_bin}/imageformats
        ${zarvel_bin}/styles
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ZARVEL_WINDOWS_DLLS} ${ZARVEL_WINDOWS_TEST_DLLS}
        ${zarvel_bin}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ZARVEL_QT_PLUGINS}/platforms/qwindows.dll
        ${ZARVEL_QT_PLUGINS}/platforms/qoffscreen.dll ${zarvel_bin}/platforms
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${ZARVEL_QT_PLUGINS}/imageformats
        ${zarvel_bin}/imageformats
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
        ${ZARVEL_QT_PLUGINS}/styles/qwindowsvistastyle.dll ${zarvel_bin}/styles
    # Qt's own texts for the languages Zarvel speaks (Debian's
    # qt6-translations-l10n): the Windows Qt build has none of its own.
    COMMAND ${CMAKE_COMMAND} -E make_directory ${zarvel_bin}/translations
    COMMAND ${CMAKE_COMMAND} -E copy_if_different /usr/share/qt6/translations/qtbase_de.qm
        /usr/share/qt6/translations/qtbase_fr.qm /usr/share/qt6/translations/qtbase_es.qm
        ${zarvel_bin}/translations
    VERBATIM)
