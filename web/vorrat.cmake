# Writes the service worker from its template: the list of the site's files
# and a cache name made from their contents.
# -DVORLAGE=template -DZIEL=output -DDATEIEN=file;file;...
set(inhalt "")
set(namen "")
foreach(datei IN LISTS DATEIEN)
    file(SHA256 "${datei}" summe)
    string(APPEND inhalt "${summe}")
    get_filename_component(name "${datei}" NAME)
    list(APPEND namen "'./${name}'")
endforeach()
string(SHA256 stand "${inhalt}")
string(SUBSTRING "${stand}" 0 16 STAND)
list(JOIN namen ",\n    " DATEILISTE)
configure_file("${VORLAGE}" "${ZIEL}" @ONLY)
