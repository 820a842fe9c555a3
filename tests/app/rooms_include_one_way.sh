#!/usr/bin/env bash
# The rooms of app/ include one way: model/ (the fuel documents) <- widgets/ (the pieces every
# window uses) <- dialogs/ <-
# main_window/ <- the program's start; desktop/ (the module loaded on first use) includes only
# itself, and the others only its interface, desktop_module.h.
#
#   rooms_include_one_way.sh APP_FOLDER
set -uo pipefail
app=$1
status=0
check() { # room, allowed include pattern
    local room=$1 allowed=$2
    local bad
    bad=$(grep -rn '#include "app/' "$app/$room" | grep -vE "#include \"app/($allowed)")
    if [[ -n $bad ]]; then
        echo "$room/ includes against the rooms' order:"
        echo "$bad"
        status=1
    fi
}
check desktop 'desktop/'
check model 'model/'
check widgets 'model/|widgets/|desktop/desktop_module\.h'
check dialogs 'model/|dialogs/|widgets/|desktop/desktop_module\.h'
check main_window 'model/|main_window/|dialogs/|widgets/|desktop/desktop_module\.h'
exit $status
