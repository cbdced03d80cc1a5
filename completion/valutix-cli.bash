# bash completion for valutix-cli: the commands, then the options of the command (before the first input
# or "--"), and the direction names after --direction. Separators and inputs are the user's own text.
_valutix_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()
    if [ "$COMP_CWORD" -eq 1 ]; then
        mapfile -t COMPREPLY < <(compgen -W "parse format convert --help" -- "$cur")
        return
    fi
    case ${COMP_WORDS[1]} in
    parse | format | convert) ;;
    *) return ;;
    esac
    case $prev in
    --direction)
        mapfile -t COMPREPLY < <(compgen -W "FrancsToEuros EurosToFrancs DollarsToEuros EurosToDollars
            LivresToEuros EurosToLivres YenToEuros EurosToYen" -- "$cur")
        return
        ;;
    --decimal-mark | --group-mark) return ;;
    esac
    local i
    for ((i = 2; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        --decimal-mark | --group-mark | --direction) ((i++)) ;;
        --help | --) return ;;
        --*) ;;
        *) return ;;
        esac
    done
    local options="--decimal-mark --group-mark --no-group-mark --help --"
    if [ "${COMP_WORDS[1]}" = convert ]; then
        options+=" --direction"
    fi
    if [[ -z $cur || $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
    fi
}
complete -F _valutix_cli valutix-cli
