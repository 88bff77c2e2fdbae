// SPDX-License-Identifier: GPL-3.0-or-later
// The accent notation: a vowel followed by an apostrophe stands for the accented vowel,
// n or N followed by a tilde for ñ or Ñ. Texts are code page 437.
#pragma once

#include <string>
#include <string_view>

namespace qu {

constexpr std::size_t answer_capacity = 35;

// The display form of a text, at most 35 characters. A text already in display form
// comes back unchanged, so it can be applied again after every keystroke.
std::string accent_to_display(std::string_view text);

// The characters that end a field of a data line: comma, line feed, carriage return, Ctrl-Z.
bool is_word_break(char ch);

// Code page 437 codes the programs write directly.
namespace cp {
constexpr char a_acute = '\xA0';
constexpr char e_acute = '\x82';
constexpr char i_acute = '\xA1';
constexpr char o_acute = '\xA2';
constexpr char u_acute = '\xA3';
constexpr char E_acute = '\x90';
constexpr char n_tilde = '\xA4';
constexpr char N_tilde = '\xA5';
constexpr char inverted_question = '\xA8';
constexpr char inverted_exclamation = '\xAD';
}  // namespace cp

}  // namespace qu
