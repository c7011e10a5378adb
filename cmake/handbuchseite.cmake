# A manual page, compressed as Debian installs manual pages, built with the
# default target and installed to man1.
include(GNUInstallDirs)
function(quotiva_handbuchseite quelle)
    get_filename_component(name ${quelle} NAME)
    set(gepackt ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    add_custom_command(
        OUTPUT ${gepackt}
        COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${CMAKE_CURRENT_SOURCE_DIR}/${quelle} ${gepackt}
        DEPENDS ${quelle}
        VERBATIM)
    string(REPLACE "." "-" ziel "${name}")
    add_custom_target(${ziel}-man ALL DEPENDS ${gepackt})
    install(FILES ${gepackt} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
