// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_words.h"

#include "console/accent.h"

namespace qu {
namespace {

// The words that are not composed, in accent notation where they carry an accent.
constexpr const char* words_below_forty[40] = {
    "cero",
    "uno",
    "dos",
    "tres",
    "cuatro",
    "cinco",
    "seis",
    "siete",
    "ocho",
    "nueve",
    "diez",
    "once",
    "doce",
    "trece",
    "catorce",
    "quince",
    "diecise'is",
    "diecisiete",
    "dieciocho",
    "diecinueve",
    "veinte",
    "veintiuno",
    "veintido's",
    "veintitre's",
    "veinticuatro",
    "veinticinco",
    "veintise'is",
    "veintisiete",
    "veintiocho",
    "veintinueve",
    "treinta",
    "treinta y uno",
    "treinta y dos",
    "treinta y tres",
    "treinta y cuatro",
    "treinta y cinco",
    "treinta y seis",
    "treinta y siete",
    "treinta y ocho",
    "treinta y nueve",
};

constexpr const char* tens_from_forty[6] = {"cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};

}  // namespace

NumberWords build_number_words() {
    NumberWords words;
    for (int n = 0; n < 40; ++n) words[n] = accent_to_display(words_below_forty[n]);
    for (int t = 0; t < 6; ++t) {
        int tens = 40 + 10 * t;
        words[tens] = tens_from_forty[t];
        // From 41 on the units keep their full forms: cuarenta y uno, noventa y nueve.
        for (int unit = 1; unit <= 9; ++unit) words[tens + unit] = words[tens] + " y " + words[unit];
    }
    return words;
}

}  // namespace qu
