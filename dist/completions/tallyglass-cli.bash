# bash completion for tallyglass-cli

_tallyglass_cli()
{
    local cur prev words cword
    _init_completion || return

    local commands="status history connect accounts plan worker workers limits tokens serve"
    if [[ $cword -eq 1 ]]; then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi
    case ${words[1]} in
    status)
        case $prev in
        --plan) COMPREPLY=($(compgen -W "free paid" -- "$cur")); return ;;
        --min-age | --worker) return ;;
        esac
        COMPREPLY=($(compgen -W "--force --min-age --json --waybar --prometheus --plan --worker --help" -- "$cur"))
        ;;
    history)
        case $prev in
        --plan) COMPREPLY=($(compgen -W "free paid" -- "$cur")); return ;;
        --min-age | --worker) return ;;
        esac
        # The metric catalog's row ids.
        local rows="workerRequests workerCPUTime workerErrors doRequests doDuration doRowsRead doRowsWritten doStorage kvReads kvWrites kvDeletes kvLists kvStorage d1RowsRead d1RowsWritten d1Storage aiNeurons r2Storage r2ClassA r2ClassB queueOperations vectorizeQueried vectorizeStored workflowSteps workflowStorage browserHours containerEgress"
        COMPREPLY=($(compgen -W "$rows --force --min-age --json --plan --worker --help" -- "$cur"))
        ;;
    connect)
        [[ $prev == --account-id ]] && return
        COMPREPLY=($(compgen -W "--account-id --help" -- "$cur"))
        ;;
    accounts)
        if [[ $cword -eq 2 ]]; then
            COMPREPLY=($(compgen -W "switch remove --help" -- "$cur"))
        elif [[ $cword -eq 3 ]]; then
            # The remembered account IDs (32 hexadecimal digits on each line).
            local ids
            ids=$(tallyglass-cli accounts 2>/dev/null | grep -oE '[0-9a-f]{32}')
            COMPREPLY=($(compgen -W "$ids" -- "$cur"))
        fi
        ;;
    plan)
        [[ $prev == --cycle-day ]] && return
        COMPREPLY=($(compgen -W "free paid --cycle-day --help" -- "$cur"))
        ;;
    worker)
        [[ $cword -eq 2 ]] && COMPREPLY=($(compgen -W "--all --help" -- "$cur"))
        ;;
    tokens)
        [[ $cword -eq 2 ]] && COMPREPLY=($(compgen -W "keyring file --help" -- "$cur"))
        ;;
    serve)
        case $prev in
        --config) _filedir json; return ;;
        --listen) return ;;
        esac
        COMPREPLY=($(compgen -W "--config --listen --help" -- "$cur"))
        ;;
    *)
        COMPREPLY=($(compgen -W "--help" -- "$cur"))
        ;;
    esac
}
complete -F _tallyglass_cli tallyglass-cli
