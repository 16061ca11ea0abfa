/*
 * Turns written notation into notes that start at a given beat. The constructor lays out the
 * progression first, one list of keys for a bar, because Read looks digits up there and Beats
 * counts its bars. Read splits lines into words, swaps in a phrase where one is named, and asks
 * Keys for the pitches.
 */
#include "bake/sound/score.h"

#include <iterator>
#include <sstream>

#include <fmt/core.h>

namespace bake {
namespace {

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

int KeyOf(const std::string& name, const Recipe& line) {
    // The position in this text is the number of semitones above C, with gaps for the black keys:
    // F#4 gives (4 + 1) * 12 + 5 + 1 = 66.
    const std::size_t step = std::string_view("C D EF G A B").find(name[0]);
    const int accidental = name.size() == 3 ? (name[1] == '#') - (name[1] == 'b') : 0;
    const bool isNote = step != std::string_view::npos && name.size() == (accidental ? 3 : 2) &&
                        std::isdigit(name.back());
    if (!isNote) line.Fail(fmt::format("has \"{}\", which is no note", name));
    return (name.back() - '0' + 1) * 12 + int(step) + accidental;
}

}  // namespace

Score::Score(const Recipe& piece) : beatsInBar(float(piece["beats"].Integer(2, 12))) {
    if (piece.Has("phrases")) phrases = piece["phrases"];
    for (const Recipe& line : piece["progression"].Items(1)) {
        for (const std::string& name : Words(line.Text())) {
            const Recipe chord = piece["chords"][name];
            std::vector<int>& keys = harmony.emplace_back();
            for (const std::string& note : Words(chord.Text())) keys.push_back(KeyOf(note, chord));
        }
    }
}

std::vector<int> Score::Keys(const std::string& word, std::size_t bar, const Recipe& line) const {
    // Tested first, so even a rest needs a bar with a chord.
    if (bar >= harmony.size()) line.Fail("goes on past the last chord");
    if (word == "-") return {};
    if (!std::isdigit(word[0])) return {KeyOf(word, line)};
    std::vector<int> keys;
    for (const char digit : word) {
        // A 0 wraps round to a huge index and fails below. With the chord C4 E4 G4, "13" gives 60
        // and 67.
        const auto index = std::size_t(digit - '1');
        if (index >= harmony[bar].size())
            line.Fail(fmt::format("has \"{}\", which is not in the chord", word));
        keys.push_back(harmony[bar][index]);
    }
    return keys;
}

Recipe Score::Phrase(const Recipe& line) const {
    const std::string text = line.Text();
    if (!text.starts_with('@')) return line;
    if (!phrases) line.Fail("names a phrase, but the piece has none");
    // What is found is not looked up again, so a phrase cannot name another.
    return (*phrases)[text.substr(1)];
}

std::vector<Note> Score::Read(const Recipe& voice) const {
    std::vector<Note> notes;
    auto bar = std::size_t(voice["from"].Integer(1, int(harmony.size())) - 1);
    float beat = 0, length = 1;
    for (int times = voice.Has("times") ? voice["times"].Integer(1, 999) : 1; times > 0; --times) {
        for (const Recipe& written : voice["notes"].Items(1)) {
            const Recipe line = Phrase(written);
            // The added bar sign closes the last bar, so a line holds whole bars and must not end
            // in a sign of its own.
            for (const std::string& word : Words(line.Text() + " |")) {
                if (word == "|") {
                    // Compared exactly: halves and quarters add up without rounding, but three
                    // times 0.333 is not 1.
                    if (beat != beatsInBar)
                        line.Fail(fmt::format("has {} beats in bar {}", beat, bar + 1));
                    beat = 0;
                    ++bar;
                    continue;
                }
                const std::size_t colon = word.find(':');
                if (colon != std::string::npos) length = std::strtof(&word[colon + 1], nullptr);
                if (!(length > 0)) line.Fail(fmt::format("has \"{}\", which has no length", word));
                for (const int key : Keys(word.substr(0, colon), bar, line)) {
                    notes.push_back({float(bar) * beatsInBar + beat, length, key});
                }
                beat += length;
            }
        }
    }
    return notes;
}

}  // namespace bake
