# bash completion for quotiva-cli: its options and their values.
_quotiva_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} option i
    # After "--" every word is an input: nothing to offer.
    for ((i = 1; i < COMP_CWORD; i++)); do
        [[ ${COMP_WORDS[i]} == -- ]] && { COMPREPLY=(); return; }
    done
    local formen='p klammern ueberstrich latex'
    # "--schreibweise=la": bash splits the word at "=".
    if [[ $cur == = ]]; then
        option=$prev
        cur=
    elif [[ $prev == = && $COMP_CWORD -ge 2 ]]; then
        option=${COMP_WORDS[COMP_CWORD-2]}
    else
        option=$prev
    fi
    case $option in
        --schreibweise)
            COMPREPLY=($(compgen -W "$formen" -- "$cur"))
            return
            ;;
        --basis)
            COMPREPLY=($(compgen -W "$(echo {2..36})" -- "$cur"))
            return
            ;;
        --ziffer)
            COMPREPLY=()
            return
            ;;
        --blatt)
            COMPREPLY=($(compgen -W 'bruchZuDezimal, dezimalZuBruch, endlichOderPeriodisch, laengen,' -- "$cur"))
            [[ ${#COMPREPLY[@]} -eq 1 ]] && compopt -o nospace 2>/dev/null
            return
            ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--laengen --nur-laengen --approx --gemischt --gerundet --abgeschnitten
            --json --schreibweise --punkt --basis --ziffer --erklaerung --rechenweg --bild --blatt -h --help --version --' -- "$cur"))
    fi
}
complete -F _quotiva_cli quotiva-cli
