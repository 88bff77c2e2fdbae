#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the Quintaro launcher, or one drill, in the folder of the installed word lists,
# or in DIR of --lists DIR. DRILL only ever picks one of the known programs: it never
# becomes part of a path or a command.
set -u

usage() {
    echo "Usage: quintaro [--lists DIR] [DRILL]"
    echo "       quintaro --version"
    echo "Without DRILL, starts the launcher. --lists DIR: the drills read the word lists"
    echo "of DIR (its Qu_Conju.CFG, Qu_PALAB.CFG, QCJ*.DAT and VOC*.DAT files)."
    echo "DRILL is one of:"
    echo "  tiempos     qu_tiemp   timed test of verb tenses"
    echo "  conjugar    qu_conju   verb forms"
    echo "  generos     qu_gener   timed test of noun genders"
    echo "  palabras    qu_palab   vocabulary"
    echo "  numeros     qu_numer   numbers and arithmetic"
    echo "  semana      qu_seman   days of the week"
    echo "  calendario  qu_calen   months of the year"
}

program=qu_lanza
lists=
lists_given=
case ${1:-} in
    --lists)
        if [ $# -lt 2 ]; then
            echo "quintaro: --lists needs a folder." >&2
            exit 2
        fi
        lists=$2
        lists_given=yes
        shift 2
        ;;
    --lists=*)
        lists=${1#--lists=}
        lists_given=yes
        shift
        ;;
esac
# Checked before anything is started, with the shell's own tests; the folder is entered
# last, relative to where the command was typed.
if [ -n "$lists_given" ]; then
    problem=
    if [ -z "$lists" ] || [ ! -e "$lists" ]; then
        problem="does not exist"
    elif [ ! -d "$lists" ]; then
        problem="is not a folder"
    elif [ ! -r "$lists" ] || [ ! -x "$lists" ]; then
        problem="cannot be read"
    fi
    if [ -n "$problem" ]; then
        shown=$(printf '%s' "$lists" | tr -d '[:cntrl:]')
        echo "quintaro: the lists folder \"$shown\" $problem." >&2
        exit 2
    fi
fi
if [ $# -gt 1 ]; then
    usage >&2
    exit 2
fi
if [ $# -eq 1 ]; then
    case $(printf '%s' "$1" | tr 'A-Z' 'a-z') in
        tiempos | qu_tiemp) program=qu_tiemp ;;
        conjugar | qu_conju) program=qu_conju ;;
        generos | "géneros" | qu_gener) program=qu_gener ;;
        palabras | qu_palab) program=qu_palab ;;
        numeros | "números" | qu_numer) program=qu_numer ;;
        semana | qu_seman) program=qu_seman ;;
        calendario | qu_calen) program=qu_calen ;;
        lanza | qu_lanza) program=qu_lanza ;;
        -h | --help) usage; exit 0 ;;
        -v | --version) echo "quintaro @PROJECT_VERSION@"; exit 0 ;;
        *)
            name=$(printf '%s' "$1" | tr -d '[:cntrl:]')
            echo "quintaro: no drill is called \"$name\"." >&2
            usage >&2
            exit 2
            ;;
    esac
fi

# The programs lie in lib/quintaro and the word lists in share/quintaro under the prefix
# that holds bin/, wherever that was installed. The program runs in the lists' folder,
# where the drills find their lists; the launcher finds the drills beside itself.
here=$(dirname "$(readlink -f "$0")")
programs=$(cd "$here/../lib/quintaro" 2>/dev/null && pwd -P)
if [ -z "$programs" ] || [ ! -x "$programs/$program" ]; then
    echo "quintaro: $program is not installed in $here/../lib/quintaro." >&2
    exit 1
fi
if [ -n "$lists_given" ]; then
    # Checked above; relative to where the command was typed.
    CDPATH= cd -- "$lists" || exit 2
else
    lists="$here/../share/quintaro"
    if ! cd "$lists" 2>/dev/null; then
        echo "quintaro: the word lists are not installed in $lists." >&2
        exit 1
    fi
fi
exec "$programs/$program"
