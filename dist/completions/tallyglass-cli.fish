# fish completion for tallyglass-cli

set -l commands status connect accounts plan worker workers limits tokens
complete -c tallyglass-cli -f
complete -c tallyglass-cli -n "not __fish_seen_subcommand_from $commands" -l help -d 'show the commands'
complete -c tallyglass-cli -n "not __fish_seen_subcommand_from $commands" -l version -d 'show the version'
complete -c tallyglass-cli -n "not __fish_seen_subcommand_from $commands" -a status -d 'show usage against the plan'
complete -c tallyglass-cli -n "not __fish_seen_subcommand_from $commands" -a connect -d 'connect an account with a token from standard input'
complete -c tallyglass-cli -n "not __fish_seen_subcommand_from $commands" -a accounts -d 'list, switch or remove remembered accounts'
complete -c tallyglass-cli -n "not __fish_seen_subcommand_from $commands" -a plan -d 'set the plan: free or paid'
complete -c tallyglass-cli -n "not __fish_seen_subcommand_from $commands" -a worker -d 'measure one Worker, or --all'
complete -c tallyglass-cli -n "not __fish_seen_subcommand_from $commands" -a workers -d 'list the Workers of the last seven days'
complete -c tallyglass-cli -n "not __fish_seen_subcommand_from $commands" -a limits -d 'show the limits and prices'
complete -c tallyglass-cli -n "not __fish_seen_subcommand_from $commands" -a tokens -d 'keep API tokens in the keyring or in a file'

complete -c tallyglass-cli -n "__fish_seen_subcommand_from status" -l force -d 'always ask Cloudflare'
complete -c tallyglass-cli -n "__fish_seen_subcommand_from status" -l min-age -x -d 'show a stored reading younger than SECONDS'
complete -c tallyglass-cli -n "__fish_seen_subcommand_from status" -l json -d 'the refresh result as JSON'
complete -c tallyglass-cli -n "__fish_seen_subcommand_from status" -l waybar -d 'one line of JSON for a status bar'
complete -c tallyglass-cli -n "__fish_seen_subcommand_from status" -l prometheus -d 'Prometheus text format'
complete -c tallyglass-cli -n "__fish_seen_subcommand_from status" -l plan -x -a 'free paid' -d 'judge against this plan'
complete -c tallyglass-cli -n "__fish_seen_subcommand_from status" -l worker -x -d 'measure this Worker'
complete -c tallyglass-cli -n "__fish_seen_subcommand_from connect" -l account-id -x -d 'the Account ID or a dashboard URL'
complete -c tallyglass-cli -n "__fish_seen_subcommand_from accounts; and not __fish_seen_subcommand_from switch remove" -a 'switch remove'
complete -c tallyglass-cli -n "__fish_seen_subcommand_from switch remove" -a '(tallyglass-cli accounts 2>/dev/null | string match -ar "[0-9a-f]{32}")'
complete -c tallyglass-cli -n "__fish_seen_subcommand_from plan" -a 'free paid'
complete -c tallyglass-cli -n "__fish_seen_subcommand_from worker" -l all -d 'all Workers again'
complete -c tallyglass-cli -n "__fish_seen_subcommand_from tokens" -a 'keyring file'
complete -c tallyglass-cli -n "__fish_seen_subcommand_from $commands" -l help -d 'show the options'
