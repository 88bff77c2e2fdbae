// SPDX-License-Identifier: GPL-3.0-or-later
// What makes a pair of a vocabulary file ask less than its writer meant: the faults of
// one field, of an English answer, of a noun for the gender drill, and of a question
// asked twice. The data checker and the checks of the shipped files share them. Texts
// are code page 437; Spanish as written, in accent notation.
#pragma once

#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qu::check {

// A field as a finding quotes it: its first 60 characters, and "..." when it goes on.
std::string shown_field(std::string_view text, std::size_t length);

// A field (its mark taken off) that is longer than the 35 characters kept, or begins or
// ends with a blank. `text` is the field as written, `length` its length in the file
// (`text` may hold only its start); `what` names it: "English", "Spanish".
std::optional<std::string> field_fault(std::string_view text, std::size_t length, std::string_view what);

// An English answer a learner cannot type: a vowel and apostrophe become an accented
// letter as they are typed, and a tilde turns n into ñ.
std::optional<std::string> english_typing_fault(std::string_view english);

// A noun (mark '-') whose Spanish lacks its article, which the gender drill passes over,
// or whose gender the drill's rule gets wrong (el hacha, el ancla).
std::optional<std::string> noun_fault(std::string_view spanish);

// The gender a noun written with its article has: that of its article, except for the
// feminine nouns that take el. `spanish` is in display form.
char true_gender(std::string_view spanish);

// The questions of a set of pairs, to find one asked twice: the same pair again, or an
// English (any case) or a Spanish with two different answers.
struct AskedFault {
    bool same_pair;  // the pair stands twice; otherwise one of its texts has two answers
    std::string text;
};
class AskedOnce {
public:
    // The faults of the pair on `line` of `file`: none when its texts are new. The same
    // pair again is one fault; otherwise the English and the Spanish are each looked up.
    // A fault names the first place as "line N" in the same file, else as "FILE:N".
    std::vector<AskedFault> add(const std::string& english, const std::string& spanish, const std::string& file,
                                int line);

private:
    struct FirstAsked {
        std::size_t file;  // in files_
        int line;
        std::pmr::string answer;
    };
    using Asked = std::pmr::unordered_map<std::pmr::string, FirstAsked>;
    // Returns the fault, and sets `same_pair` when the pair stands twice.
    std::optional<std::string> ask(Asked& asked, std::string_view key, const std::string& question,
                                   const std::string& answer, int line, bool& same_pair);
    // A long list makes many small texts that live as long as the list: they are taken
    // from one growing store and given back together.
    std::pmr::monotonic_buffer_resource store_;
    std::vector<std::string> files_;  // the files seen, the current one last
    Asked english_{&store_};          // by the English in small letters
    Asked spanish_{&store_};          // by the Spanish in display form
};

}  // namespace qu::check
