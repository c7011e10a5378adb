# A manual page, compressed as Debian installs manual pages, built with the
# default target and installed to man1. A build for Windows, or one without
# gzip, has no manual pages to install: the page is left out, and the
# project still configures.
include(GNUInstallDirs)
find_program(QUOTIVA_GZIP gzip)
function(quotiva_handbuchseite quelle)
    if(NOT UNIX OR NOT QUOTIVA_GZIP)
        message(STATUS "No manual page ${quelle}: not a Unix build, or gzip not found")
        return()
    endif()
    get_filename_component(name ${quelle} NAME)
    set(gepackt ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    add_custom_command(
        OUTPUT ${gepackt}
        COMMAND sh -c "\"$0\" -9n -c \"$1\" > \"$2\"" ${QUOTIVA_GZIP} ${CMAKE_CURRENT_SOURCE_DIR}/${quelle} ${gepackt}
        DEPENDS ${quelle}
        VERBATIM)
    string(REPLACE "." "-" ziel "${name}")
    add_custom_target(${ziel}-man ALL DEPENDS ${gepackt})
    install(FILES ${gepackt} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
