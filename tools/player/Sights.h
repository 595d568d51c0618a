#pragma once

#include <filesystem>

#include "tools/replay/Headless.h"

// A record of what rests in sight: a line for each picture, text and skeleton that a child can see, saying
// which it is, where its middle stands, how big it is, how far it is turned, whether it is mirrored, and its
// opacity and tint where they are not plain. Hidden, too faint and off-screen pictures have no line, nor
// those wholly under an opaque picture. A copy shows, "in a copy", what was drawn into it, where its pixels
// let that through, and hides what lies behind it where it is solid. What moves by itself (a hand that
// slides or blinks, a pulsing card, a plaster riding a bone) is listed by name alone while it is watched, and
// by the span it covers in a whole round once the screen has settled; a count that runs by name alone. A
// burst of particles is named by its file, where it flies from, its spread and its scale.
//
// The lines go in drawing order wherever two pictures overlap, and by their text otherwise, so that the order
// of pictures that lie apart changes nothing.
namespace sights {

struct Options {
    // Texts whose words it chooses (a reading): listed as "text  somewhere", neither read nor placed.
    bool unreadTexts = false;
    // Looks in a row that must agree for the screen to have settled; 1 for a glance at a moment too short to
    // settle (a payoff that lasts a second), taken on its cue.
    int looksAlike = 3;
    // What moves by itself is watched for a whole round, to tell its span; a move that only waits for the
    // screen to come to rest need not.
    bool spansWhatMoves = true;
};

// Watches for a third of a second to tell what moves.
std::vector<std::string> watch(replay::Headless& game, const Options& options = {});

// Watches until nothing is on its way anywhere and three looks in a row agree (or as many as the options
// ask), and returns the last, with the spans of what moves and the bursts that flew meanwhile. Throws, saying
// what kept changing, if the screen does not settle within `limit`.
std::vector<std::string> settled(replay::Headless& game, const Options& options = {}, double limit = 6);

// Whether a record taken now agrees with the one recorded: line for line, but that a span of what moves may
// differ from its record by about a frame's motion at either end.
bool agree(const std::vector<std::string>& recorded, const std::vector<std::string>& now);

// What changed from one record to another, a line for each picture: "was ..., now ...", "gone: ...", "new:
// ...".
std::string changes(const std::vector<std::string>& recorded, const std::vector<std::string>& taken);

// A file of records, each under a line "== moment", in the order they were taken.
using Moments = std::vector<std::pair<std::string, std::vector<std::string>>>;
Moments read(const std::filesystem::path& file);
void write(const std::filesystem::path& file, const Moments& moments);

}  // namespace sights
