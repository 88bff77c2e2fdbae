#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Write the reflexive-verb data files QCJ11.DAT and QCJ12.DAT.

QCJ11 holds reflexive verbs whose conjugation is fully regular (level L2);
QCJ12 those with stem or spelling changes or irregular forms (L3, reír L4).
Every form carries its pronoun: me levanto, te levantas, se levanta, nos
levantamos, os levanta'is, se levantan.  The forms of the QCJ12 verbs are
written out here by hand, without their pronouns, in tense order presente,
preterito, imperfecto, futuro, condicional, presente de subjuntivo.

Spellings use the data-file notation: a' = a with acute accent, n~ = n tilde.
Output is ASCII with CR LF line ends.  Run from anywhere:
    python3 data/tools/make_reflexive_verbs.py
"""
from pathlib import Path

from make_regular_verbs import TENSES, conjugate

DATA_DIR = Path(__file__).resolve().parent.parent
PRONOUNS = ["me", "te", "se", "nos", "os", "se"]

# (infinitive without se, English meaning), all regular.
REGULAR = [
    ("levantar", "to get up"), ("duchar", "to have a shower"),
    ("llamar", "to be called"), ("quedar", "to stay"),
    ("lavar", "to get washed"), ("peinar", "to comb your hair"),
    ("ban~ar", "to have a bath"), ("afeitar", "to shave"),
    ("maquillar", "to put on make-up"), ("casar", "to get married"),
    ("preocupar", "to worry"), ("enfadar", "to get angry"),
    ("quejar", "to complain"), ("cansar", "to get tired"),
    ("aburrir", "to get bored"),
]


def rows(*lines):
    """Six tense rows, each given as one string of six comma-separated forms."""
    table = [[form.strip() for form in line.split(",")] for line in lines]
    assert len(table) == 6 and all(len(row) == 6 for row in table), lines
    return dict(zip(TENSES, table))


def imperf_er_ir(stem):
    return ", ".join(stem + e for e in ["i'a", "i'as", "i'a", "i'amos", "i'ais", "i'an"])


def imperf_ar(stem):
    return ", ".join(stem + e for e in ["aba", "abas", "aba", "a'bamos", "abais", "aban"])


def future(root):
    return ", ".join(root + e for e in ["e'", "a's", "a'", "emos", "e'is", "a'n"])


def conditional(root):
    return ", ".join(root + e for e in ["i'a", "i'as", "i'a", "i'amos", "i'ais", "i'an"])


def regular_ar_past(stem):
    return ", ".join(stem + e for e in ["e'", "aste", "o'", "amos", "asteis", "aron"])


# (infinitive with se, English meaning, level, forms without pronouns)
CHANGING = [
    ("acostarse", "to go to bed", "L3", rows(
        "acuesto, acuestas, acuesta, acostamos, acosta'is, acuestan",
        regular_ar_past("acost"), imperf_ar("acost"),
        future("acostar"), conditional("acostar"),
        "acueste, acuestes, acueste, acostemos, acoste'is, acuesten")),
    ("despertarse", "to wake up", "L3", rows(
        "despierto, despiertas, despierta, despertamos, desperta'is, despiertan",
        regular_ar_past("despert"), imperf_ar("despert"),
        future("despertar"), conditional("despertar"),
        "despierte, despiertes, despierte, despertemos, desperte'is, despierten")),
    ("sentarse", "to sit down", "L3", rows(
        "siento, sientas, sienta, sentamos, senta'is, sientan",
        regular_ar_past("sent"), imperf_ar("sent"),
        future("sentar"), conditional("sentar"),
        "siente, sientes, siente, sentemos, sente'is, sienten")),
    ("acordarse", "to remember", "L3", rows(
        "acuerdo, acuerdas, acuerda, acordamos, acorda'is, acuerdan",
        regular_ar_past("acord"), imperf_ar("acord"),
        future("acordar"), conditional("acordar"),
        "acuerde, acuerdes, acuerde, acordemos, acorde'is, acuerden")),
    ("secarse", "to dry oneself", "L3", rows(
        "seco, secas, seca, secamos, seca'is, secan",
        "seque', secaste, seco', secamos, secasteis, secaron",
        imperf_ar("sec"), future("secar"), conditional("secar"),
        "seque, seques, seque, sequemos, seque'is, sequen")),
    ("equivocarse", "to make a mistake", "L3", rows(
        "equivoco, equivocas, equivoca, equivocamos, equivoca'is, equivocan",
        "equivoque', equivocaste, equivoco', equivocamos, equivocasteis, equivocaron",
        imperf_ar("equivoc"), future("equivocar"), conditional("equivocar"),
        "equivoque, equivoques, equivoque, equivoquemos, equivoque'is, equivoquen")),
    ("vestirse", "to get dressed", "L3", rows(
        "visto, vistes, viste, vestimos, vesti's, visten",
        "vesti', vestiste, vistio', vestimos, vestisteis, vistieron",
        imperf_er_ir("vest"), future("vestir"), conditional("vestir"),
        "vista, vistas, vista, vistamos, vista'is, vistan")),
    ("despedirse", "to say goodbye", "L3", rows(
        "despido, despides, despide, despedimos, despedi's, despiden",
        "despedi', despediste, despidio', despedimos, despedisteis, despidieron",
        imperf_er_ir("desped"), future("despedir"), conditional("despedir"),
        "despida, despidas, despida, despidamos, despida'is, despidan")),
    ("divertirse", "to have a good time", "L3", rows(
        "divierto, diviertes, divierte, divertimos, diverti's, divierten",
        "diverti', divertiste, divirtio', divertimos, divertisteis, divirtieron",
        imperf_er_ir("divert"), future("divertir"), conditional("divertir"),
        "divierta, diviertas, divierta, divirtamos, divirta'is, diviertan")),
    ("sentirse", "to feel", "L3", rows(
        "siento, sientes, siente, sentimos, senti's, sienten",
        "senti', sentiste, sintio', sentimos, sentisteis, sintieron",
        imperf_er_ir("sent"), future("sentir"), conditional("sentir"),
        "sienta, sientas, sienta, sintamos, sinta'is, sientan")),
    ("dormirse", "to fall asleep", "L3", rows(
        "duermo, duermes, duerme, dormimos, dormi's, duermen",
        "dormi', dormiste, durmio', dormimos, dormisteis, durmieron",
        imperf_er_ir("dorm"), future("dormir"), conditional("dormir"),
        "duerma, duermas, duerma, durmamos, durma'is, duerman")),
    ("ponerse", "to put on (clothes)", "L3", rows(
        "pongo, pones, pone, ponemos, pone'is, ponen",
        "puse, pusiste, puso, pusimos, pusisteis, pusieron",
        imperf_er_ir("pon"), future("pondr"), conditional("pondr"),
        "ponga, pongas, ponga, pongamos, ponga'is, pongan")),
    ("caerse", "to fall over", "L3", rows(
        "caigo, caes, cae, caemos, cae'is, caen",
        "cai', cai'ste, cayo', cai'mos, cai'steis, cayeron",
        imperf_er_ir("ca"), future("caer"), conditional("caer"),
        "caiga, caigas, caiga, caigamos, caiga'is, caigan")),
    ("irse", "to go away, to leave", "L3", rows(
        "voy, vas, va, vamos, vais, van",
        "fui, fuiste, fue, fuimos, fuisteis, fueron",
        "iba, ibas, iba, i'bamos, ibais, iban",
        future("ir"), conditional("ir"),
        "vaya, vayas, vaya, vayamos, vaya'is, vayan")),
    ("rei'rse", "to laugh", "L4", rows(
        "ri'o, ri'es, ri'e, rei'mos, rei's, ri'en",
        "rei', rei'ste, rio, rei'mos, rei'steis, rieron",
        imperf_er_ir("re"), future("reir"), conditional("reir"),
        "ri'a, ri'as, ri'a, riamos, riais, ri'an")),
]


def block(infinitive, meaning, level, forms):
    """The seven lines of one verb block, every form after its pronoun."""
    lines = [f"{infinitive}, {meaning}, {level}"]
    for tense in TENSES:
        with_pronouns = [f"{p} {form}" for p, form in zip(PRONOUNS, forms[tense])]
        lines.append(f"({tense}) " + ", ".join(with_pronouns))
    return lines


def write(name, blocks):
    text = "\r\n\r\n".join("\r\n".join(b) for b in blocks) + "\r\n"
    (DATA_DIR / name).write_bytes(text.encode("ascii"))
    print(f"{name}: {len(blocks)} verbs")


def main():
    write("QCJ11.DAT", [block(base + "se", meaning, "L2", conjugate(base)) for base, meaning in REGULAR])
    write("QCJ12.DAT", [block(*verb) for verb in CHANGING])


if __name__ == "__main__":
    main()
