#!/bin/sh
# Starts the Quintaro launcher, or one drill, from the installed suite folder, in the
# folder of the word lists (the shipped ones, or DIR of --lists). DRILL only ever picks one of the
# known programs: it never becomes part of a path or a command.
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
        -v | --version) echo "quintaro @QUINTARO_VERSION@"; exit 0 ;;
        *)
            name=$(printf '%s' "$1" | tr -d '[:cntrl:]')
            echo "quintaro: no drill is called \"$name\"." >&2
            usage >&2
            exit 2
            ;;
    esac
fi

# The suite folder lies beside bin/ under the same prefix, wherever that was installed.
here=$(dirname "$(readlink -f "$0")")
suite=$(cd "$here/../lib/quintaro" 2>/dev/null && pwd -P)
if [ -z "$suite" ] || [ ! -x "$suite/$program" ]; then
    echo "quintaro: $program is not installed in $here/../lib/quintaro." >&2
    exit 1
fi
# The drills start in the lists folder: the one given, else the lists shipped with the
# suite (share/quintaro beside lib/, or the suite folder itself).
if [ -z "$lists_given" ]; then
    lists=$suite
    [ -d "$here/../share/quintaro" ] && lists="$here/../share/quintaro"
fi
CDPATH= cd -- "$lists" || exit 2
exec "$suite/$program"
