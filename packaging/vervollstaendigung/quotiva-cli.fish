# fish completion for quotiva-cli: its options and their values, none after
# "--" (every word there is an input), and none that the program refuses
# beside an option already given (--bild takes no other option, --gerundet
# and --abgeschnitten read only in base 10).
complete -c quotiva-cli -f

# True while the words before the cursor hold no "--" and none of the
# options named (without their dashes).
function __quotiva_cli_ohne
    set -l woerter (commandline -opc)
    contains -- -- $woerter; and return 1
    for name in $argv
        string match -qr -- "^--$name(=|\$)" $woerter; and return 1
    end
    return 0
end

# True while no option has been given yet.
function __quotiva_cli_ohne_optionen
    set -l woerter (commandline -opc)
    not string match -qr -- '^--?[a-z]' $woerter[2..-1]
end

complete -c quotiva-cli -n '__quotiva_cli_ohne bild' -l laengen -d 'Vorperioden-, Perioden- und Stringlänge dazu'
complete -c quotiva-cli -n '__quotiva_cli_ohne bild ziffer' -l nur-laengen -d 'nur die drei Längen, ohne die Ziffern'
complete -c quotiva-cli -n '__quotiva_cli_ohne bild' -l approx -d 'die auf 50 Stellen abgeschnittene Approximation dazu'
complete -c quotiva-cli -n '__quotiva_cli_ohne bild' -l gemischt -d 'gelesene Brüche gemischt schreiben'
complete -c quotiva-cli -n '__quotiva_cli_ohne bild abgeschnitten basis' -l gerundet -d 'Dezimalzahlen ohne Periode als gerundet lesen'
complete -c quotiva-cli -n '__quotiva_cli_ohne bild gerundet basis' -l abgeschnitten -d 'Dezimalzahlen ohne Periode als abgeschnitten lesen'
complete -c quotiva-cli -n '__quotiva_cli_ohne bild' -l json -d 'je Eingabe ein JSON-Objekt'
complete -c quotiva-cli -n '__quotiva_cli_ohne bild' -l schreibweise -x -a 'p klammern ueberstrich latex' -d 'die Form der Darstellung'
complete -c quotiva-cli -n '__quotiva_cli_ohne bild' -l punkt -d 'Dezimalpunkt statt Komma'
complete -c quotiva-cli -n '__quotiva_cli_ohne bild gerundet abgeschnitten' -l basis -x -a '(seq 2 36)' -d 'Basis von 2 bis 36'
complete -c quotiva-cli -n '__quotiva_cli_ohne bild nur-laengen' -l ziffer -x -d 'die Ziffer an der Stelle N oder die Ziffern der Stellen A-B'
complete -c quotiva-cli -n '__quotiva_cli_ohne bild' -l erklaerung -d 'warum die Periode so lang ist'
complete -c quotiva-cli -n '__quotiva_cli_ohne bild' -l rechenweg -d 'der Rechenweg wie in der Schule'
complete -c quotiva-cli -n '__quotiva_cli_ohne; and __quotiva_cli_ohne_optionen' -l bild -d 'der Restekreis einer Eingabe als SVG-Bild'
complete -c quotiva-cli -n '__quotiva_cli_ohne bild' -l blatt -x -d 'ein Übungsblatt als LaTeX: ART,STUFE,ANZAHL,SAAT'
complete -c quotiva-cli -n '__quotiva_cli_ohne bild' -s h -l help -d 'die Hilfe'
complete -c quotiva-cli -n '__quotiva_cli_ohne bild' -l version -d 'die Version'
