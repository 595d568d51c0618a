/*
 * Plays a script of one command a line and answers with one JSON object a line. Each line is split
 * by Words, carried out by play(), and followed by the events it caused, its own answer if it has
 * one, and a "done" report. A line that is not understood ends the script with an error that names
 * it.
 */
#include "tools/replay/Script.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace replay {
namespace {

using Json = nlohmann::ordered_json;

// In seconds; at 60 frames a second it comes to 6e10 frames.
constexpr double kLongestWait = 1e9;

// The words of one line, taken from the left.
class Words {
public:
    // Everything from the first '#' on is a comment, even when it stands inside a file name.
    // Without one, find returns npos and substr keeps the whole line.
    explicit Words(const std::string& line) : text_(line.substr(0, line.find('#'))) {}

    // Skips blanks but takes no word, so it can be asked at any time between words.
    bool isEmpty() { return (text_ >> std::ws).eof(); }

    std::string next() {
        std::string word;
        if (!(text_ >> word)) throw NotUnderstood("a word is missing");
        return word;
    }

    // Takes at least one word, then the remaining characters as they are, so blanks inside a name
    // survive. Those at the end go, along with the '\r' of a line that ends in "\r\n": "shot my
    // file.png \r" gives "my file.png".
    std::string rest() {
        std::string text = next();
        for (char letter = 0; text_.get(letter);) text += letter;
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

    // Braces evaluate from left to right, so x is surely read before y; the arguments of a call in
    // parentheses would have no fixed order.
    engine::Vec2 point() { return {parseNumber<float>(next()), parseNumber<float>(next())}; }

    void end() {
        if (!isEmpty()) throw NotUnderstood("\"" + next() + "\" is one word too many");
    }

private:
    std::istringstream text_;
};

// `steps` is the number of steps in one unit: with 100, 1.2345 becomes 1.23.
double rounded(double value, double steps) {
    return std::round(value * steps) / steps;
}

Json report(double time, std::string_view event, const Json& fields = Json::object()) {
    Json line{{"t", rounded(time, 1e4)}, {"event", event}};
    line.update(fields);
    return line;
}

Json describe(const Event& event) {
    switch (event.kind) {
        case Event::Kind::Effect:
            return report(event.time, "effect", {{"file", event.subject}, {"loop", event.loop}});
        case Event::Kind::Music:
            return report(event.time, "music", {{"file", event.subject}, {"loop", event.loop}});
        case Event::Kind::Log: return report(event.time, "log", {{"text", event.subject}});
        case Event::Kind::Missing: return report(event.time, "missing", {{"file", event.subject}});
        // Finished below, because a host call has an argument only sometimes and the key is left
        // out without one.
        case Event::Kind::Host: break;
    }
    Json call = report(event.time, "host", {{"method", event.subject}});
    if (event.argument) call["argument"] = *event.argument;
    return call;
}

Json describe(const Sight& sight) {
    Json node;
    switch (sight.kind) {
        case Sight::Kind::Image: node = {{"image", sight.name}}; break;
        case Sight::Kind::Text: node = {{"text", sight.name}}; break;
        case Sight::Kind::Skeleton: node = {{"skeleton", sight.name}, {"animation", sight.animation}}; break;
    }
    for (const float edge : {sight.box.left, sight.box.bottom, sight.box.right, sight.box.top}) {
        // The first push_back turns the missing "box" into an array, in the order left, bottom,
        // right, top.
        node["box"].push_back(rounded(edge, 100));
    }
    node["opacity"] = sight.opacity;
    node["shown"] = sight.isShown;
    return node;
}

Json tree(Player& player) {
    Json nodes = Json::array();
    for (const Sight& sight : player.tree()) nodes.push_back(describe(sight));
    return report(player.time(), "tree", {{"nodes", nodes}});
}

Json stats(const Player& player) {
    return report(player.time(), "stats",
                  {{"nodes", engine::Node::aliveCount()},
                   {"textureBytes", engine::Texture::bytesAlive()},
                   {"loops", player.loopingEffects()}});
}

// Returns the command's own answer, if it has one.
Json play(Player& player, Words& words) {
    const std::string command = words.next();
    // Matches only if no word follows, so "back now" ends up as an unknown command.
    const auto is = [&](std::string_view bare) { return command == bare && words.isEmpty(); };
    if (command == "down" || command == "move" || command == "up") {
        const engine::Vec2 point = words.point();
        const int finger = words.isEmpty() ? 0 : parseNumber<int>(words.next());
        // Here, as in the other commands, the line is read to its end before the game is touched,
        // so a faulty line changes nothing in it.
        words.end();
        const auto touch = command == "down"   ? &Player::down
                           : command == "move" ? &Player::move
                                               : &Player::up;
        (player.*touch)(point, finger);
    } else if (command == "tap") {
        const engine::Vec2 point = words.point();
        words.end();
        player.tap(point);
    } else if (command == "wait") {
        const auto seconds = parseNumber<double>(words.next());
        words.end();
        if (seconds < 0 || seconds > kLongestWait) throw NotUnderstood("nobody can wait that long");
        player.wait(seconds);
    } else if (command == "banner") {
        player.banner(words.rest());
    } else if (command == "shot") {
        const std::string file = words.rest();
        if (!engine::saveRgbPng(player.screenshot(), file)) throw std::runtime_error("cannot save " + file);
    } else if (is("back")) {
        player.pressBack();
    } else if (is("background")) {
        player.background();
    } else if (is("foreground")) {
        player.foreground();
    } else if (is("tree")) {
        return tree(player);
    } else if (is("stats")) {
        return stats(player);
    } else {
        throw NotUnderstood("there is no such command");
    }
    // An empty Json is null, which playScript takes as no answer.
    return {};
}

}  // namespace

void playScript(Player& player, std::istream& script, std::ostream& out) {
    const auto print = [&](const Json& line) {
        // Texts from the game may hold bytes that are not valid UTF-8. With `replace` they are
        // substituted, where the default handler would throw.
        out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    };
    const auto printEvents = [&] {
        // The exchange empties the player's list, so that each event is printed once.
        for (const Event& event : std::exchange(player.events, {})) print(describe(event));
    };

    // What happened during the launch is printed before the first command runs.
    printEvents();
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank and comment lines are counted too, so the number in an error fits the script, but
        // they get no "done".
        ++number;
        Words words(line);
        if (words.isEmpty()) continue;
        try {
            const Json answer = play(player, words);
            printEvents();
            if (!answer.is_null()) print(answer);
        } catch (const NotUnderstood& error) {
            throw NotUnderstood(engine::formatted("line %d: %s: %s", number, error.what(), line.c_str()));
        }
        print(report(player.time(), "done"));
        // A program that sends commands one by one can wait for "done" without the report being
        // held back in a buffer.
        out.flush();
    }
    // getline stops in the same way at the end of the script and at a read error; only bad() tells
    // the two apart.
    if (script.bad()) throw std::runtime_error("cannot read the script");
}

}  // namespace replay
