/// Reads the notation of the music, such as "F#4:2 A4:1 | 1:0.5 2 345:1 -".
///
/// A word is a note, a rest ("-"), or digits that pick notes of the bar's chord, lowest first.
/// After a colon comes its length in beats, which holds until another is given. "|" ends a bar.
/// A line "@name" plays the piece's phrase of that name, so that a tune comes back without being
/// written twice; in digits it follows the chords of the bars where it comes back.
#pragma once

#include <optional>
#include <vector>

#include "bake/recipe.h"

namespace bake {

struct Note {
    float start = 0;   ///< Beats from the beginning of the piece.
    float length = 1;  ///< Beats.
    int key = 60;      ///< Semitones; 60 is middle C, or "C4".
};

class Score {
public:
    /// Takes the piece's "beats" in a bar, its "chords", their "progression", one for each bar,
    /// and its "phrases", if it has any.
    explicit Score(const Recipe& piece);

    float Beats() const { return beatsInBar * float(harmony.size()); }
    /// A voice's "notes", played from the bar "from" on, and as many "times" as it says.
    std::vector<Note> Read(const Recipe& voice) const;

private:
    std::vector<int> Keys(const std::string& word, std::size_t bar, const Recipe& line) const;
    Recipe Phrase(const Recipe& line) const;

    std::optional<Recipe> phrases;
    float beatsInBar;
    std::vector<std::vector<int>> harmony;
};

}  // namespace bake
