#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Write the regular-verb data files QCJ01.DAT to QCJ04.DAT and QCJ13.DAT.

QCJ01, QCJ02 and QCJ13 hold regular -ar verbs (level L1), QCJ03/QCJ04
regular -er and -ir verbs (level L2).  Every verb listed here must be fully regular in all
six simple tenses: no stem changes, no spelling changes (-car, -gar, -zar,
-cer, -ger, -guir, ...), no stressed i/u in hiatus (enviar, reunir).
Participles are not stored, so abrir, escribir, romper etc. are fine.

Spellings use the data-file notation: a' = a with acute accent, n~ = n tilde.
Output is ASCII with CR LF line ends.  Run from anywhere:
    python3 data/tools/make_regular_verbs.py
"""
from pathlib import Path

DATA_DIR = Path(__file__).resolve().parent.parent

# Endings per tense, in person order yo, tu, el, nosotros, vosotros, ellos.
ER_IR_PRET = ["i'", "iste", "io'", "imos", "isteis", "ieron"]
ER_IR_IMPERF = ["i'a", "i'as", "i'a", "i'amos", "i'ais", "i'an"]
ER_IR_SUBJ = ["a", "as", "a", "amos", "a'is", "an"]
ENDINGS = {
    "ar": {
        "pres": ["o", "as", "a", "amos", "a'is", "an"],
        "pret": ["e'", "aste", "o'", "amos", "asteis", "aron"],
        "imperf": ["aba", "abas", "aba", "a'bamos", "abais", "aban"],
        "subj": ["e", "es", "e", "emos", "e'is", "en"],
    },
    "er": {
        "pres": ["o", "es", "e", "emos", "e'is", "en"],
        "pret": ER_IR_PRET,
        "imperf": ER_IR_IMPERF,
        "subj": ER_IR_SUBJ,
    },
    "ir": {
        "pres": ["o", "es", "e", "imos", "i's", "en"],
        "pret": ER_IR_PRET,
        "imperf": ER_IR_IMPERF,
        "subj": ER_IR_SUBJ,
    },
}
# Future and conditional attach to the whole infinitive.
FUT = ["e'", "a's", "a'", "emos", "e'is", "a'n"]
COND = ["i'a", "i'as", "i'a", "i'amos", "i'ais", "i'an"]
TENSES = ["pres", "pret", "imperf", "fut", "cond", "subj"]

# (file name, level marker, [(infinitive, English meaning), ...])
FILES = [
    ("QCJ01.DAT", "L1", [
        ("hablar", "to speak"), ("trabajar", "to work"),
        ("estudiar", "to study"), ("caminar", "to walk"),
        ("cantar", "to sing"), ("bailar", "to dance"),
        ("comprar", "to buy"), ("escuchar", "to listen to"),
        ("mirar", "to look at"), ("llamar", "to call"),
        ("esperar", "to wait"), ("necesitar", "to need"),
        ("preparar", "to prepare"), ("tomar", "to take"),
        ("viajar", "to travel"), ("visitar", "to visit"),
        ("ayudar", "to help"), ("cocinar", "to cook"),
        ("limpiar", "to clean"), ("cambiar", "to change"),
    ]),
    ("QCJ02.DAT", "L1", [
        ("terminar", "to finish"), ("usar", "to use"),
        ("olvidar", "to forget"), ("pasar", "to pass"),
        ("dejar", "to leave behind"), ("descansar", "to rest"),
        ("desear", "to wish"), ("gastar", "to spend"),
        ("contestar", "to answer"), ("preguntar", "to ask"),
        ("regresar", "to return"), ("mandar", "to send"),
        ("arreglar", "to fix"), ("bajar", "to go down"),
        ("alquilar", "to rent"), ("cenar", "to have dinner"),
        ("desayunar", "to have breakfast"), ("firmar", "to sign"),
        ("dibujar", "to draw"), ("pintar", "to paint"),
    ]),
    ("QCJ13.DAT", "L1", [
        ("ensen~ar", "to teach"), ("entrar", "to enter"),
        ("ganar", "to win"), ("lavar", "to wash"),
        ("llevar", "to carry"), ("nadar", "to swim"),
        ("saludar", "to greet"), ("aceptar", "to accept"),
        ("invitar", "to invite"), ("copiar", "to copy"),
        ("cortar", "to cut"), ("cuidar", "to take care of"),
        ("acabar", "to end"), ("tratar", "to treat"),
        ("fumar", "to smoke"), ("funcionar", "to function"),
        ("llorar", "to cry"), ("gritar", "to shout"),
        ("pasear", "to go for a walk"),
    ]),
    ("QCJ03.DAT", "L2", [
        ("comer", "to eat"), ("vivir", "to live"),
        ("beber", "to drink"), ("escribir", "to write"),
        ("aprender", "to learn"), ("abrir", "to open"),
        ("vender", "to sell"), ("recibir", "to receive"),
        ("comprender", "to understand"), ("subir", "to go up"),
        ("correr", "to run"), ("decidir", "to decide"),
        ("deber", "to have to, must"), ("partir", "to depart"),
        ("meter", "to put in"), ("cubrir", "to cover"),
        ("prometer", "to promise"), ("describir", "to describe"),
        ("responder", "to reply"), ("discutir", "to argue"),
    ]),
    ("QCJ04.DAT", "L2", [
        ("asistir", "to attend"), ("temer", "to fear"),
        ("existir", "to exist"), ("barrer", "to sweep"),
        ("insistir", "to insist"), ("esconder", "to hide"),
        ("permitir", "to allow"), ("ofender", "to offend"),
        ("sufrir", "to suffer"), ("sorprender", "to surprise"),
        ("cumplir", "to fulfil"), ("toser", "to cough"),
        ("compartir", "to share"), ("coser", "to sew"),
        ("dividir", "to divide"), ("depender", "to depend"),
        ("an~adir", "to add"), ("aplaudir", "to applaud"),
        ("interrumpir", "to interrupt"), ("romper", "to break"),
    ]),
]


def conjugate(infinitive):
    """Return {tense: [six forms]} for a regular -ar, -er or -ir verb."""
    stem, ending = infinitive[:-2], infinitive[-2:]
    table = {t: [stem + e for e in ends] for t, ends in ENDINGS[ending].items()}
    table["fut"] = [infinitive + e for e in FUT]
    table["cond"] = [infinitive + e for e in COND]
    return table


def block(infinitive, meaning, level):
    """The seven lines of one verb block."""
    forms = conjugate(infinitive)
    lines = [f"{infinitive}, {meaning}, {level}"]
    lines += [f"({t}) " + ", ".join(forms[t]) for t in TENSES]
    return lines


def main():
    for name, level, verbs in FILES:
        blocks = ["\r\n".join(block(inf, mean, level)) for inf, mean in verbs]
        text = "\r\n\r\n".join(blocks) + "\r\n"
        (DATA_DIR / name).write_bytes(text.encode("ascii"))
        print(f"{name}: {len(verbs)} verbs")


if __name__ == "__main__":
    main()
