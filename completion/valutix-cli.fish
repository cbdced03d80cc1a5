# fish completion for valutix-cli: the commands, their options and the direction names after --direction.
# Separators and inputs are the user's own text, so nothing else is offered.
set -l commands parse format convert
complete -c valutix-cli -f
complete -c valutix-cli -n "not __fish_seen_subcommand_from $commands" -a parse -d 'Read amounts as typed'
complete -c valutix-cli -n "not __fish_seen_subcommand_from $commands" -a format -d 'Write numbers as shown'
complete -c valutix-cli -n "not __fish_seen_subcommand_from $commands" -a convert -d 'Convert amounts'
complete -c valutix-cli -l help -d 'Print the usage'
complete -c valutix-cli -n "__fish_seen_subcommand_from $commands" -l decimal-mark -x -d 'Decimal separator'
complete -c valutix-cli -n "__fish_seen_subcommand_from $commands" -l group-mark -x -d 'Thousands separator'
complete -c valutix-cli -n "__fish_seen_subcommand_from $commands" -l no-group-mark -d 'No thousands separator'
complete -c valutix-cli -n "__fish_seen_subcommand_from convert" -l direction -x -d 'Conversion direction' \
    -a 'FrancsToEuros EurosToFrancs DollarsToEuros EurosToDollars LivresToEuros EurosToLivres YenToEuros EurosToYen'
