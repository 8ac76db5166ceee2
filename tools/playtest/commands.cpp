/*
 * Turns one line of a playtest script into calls on the Player. runCommand looks the first word up
 * in COMMANDS, and the function found there takes its arguments from the same Words one after
 * another, so the order of the reads is the syntax of the command. Points come from readPoint and
 * readDestination, which accept numbers or the name of an object on the stage. Failed checks go
 * through require or fail. A finger pressed by one line can stay down for the lines that follow.
 */
#include "playtest/commands.h"

#include <sys/resource.h>

#include <csignal>
#include <sstream>

#include "engine/dialogs/text_field.h"
#include "engine/display/text.h"
#include "engine/input/keys.h"
#include "engine/input/touches.h"
#include "engine/render/renderer.h"
#include "playtest/building.h"
#include "playtest/conditions.h"
#include "playtest/finder.h"
#include "playtest/level_entry.h"
#include "playtest/monkey.h"
#include "playtest/way_home.h"
#include "ui/popups/calculater.h"

namespace dz::playtest {
namespace {

/// The finger of the commands that name none.
constexpr int OWN_FINGER = -1;
constexpr Millis TAP_TIME = 50ms;
constexpr Millis DRAG_TIME = 400ms;

// Reads X before Y: a braced list is evaluated from left to right, which the arguments of an
// ordinary call need not be.
Vec2 readPair(Words& words) {
    return {words.number(), words.number()};
}

Millis readTime(Words& words, Millis fallback) {
    return Millis(words.number(fallback.count()));
}

/// "X Y", or "NAME" with an optional "offset DX DY". A named object is waited for.
Vec2 readPoint(Player& player, Words& words) {
    if (words.isAtNumber()) return readPair(words);
    const std::string name = words.text();
    // The object may still be on its way when the line is reached. Only a match that is shown and
    // overlaps the screen ends the wait, so the lookup below has something to find.
    require(player.waitUntil([&] { return findInSight(name); }, PATIENCE), "nothing called {} is in sight", name);
    return touchPointOf(*findInSight(name)) + (words.accept("offset") ? readPair(words) : Vec2{});
}

/// A point, or "by DX DY" from where the finger is.
Vec2 readDestination(Player& player, Words& words, int finger) {
    if (!words.accept("by")) return readPoint(player, words);
    // If the finger has no position, the offset counts from 0 0, so "by 10 20" then means the
    // point 10 20.
    return touches().fingerPosition(finger).value_or(Vec2{}) + readPair(words);
}

void play(Player& player, Words& words) {
    // Read in a statement of its own, since the order in which a call's arguments are evaluated is
    // not fixed.
    const std::string levelId = words.text();
    enterLevel(player, levelId, words.text());
}

void pull(Player& player, Words& words) {
    const std::string card = words.text();
    pullPiece(player, card, readPoint(player, words));
}

/// "go MS" or "muddle MS".
void playOutLevel(Player& player, Words& words) {
    const std::string hands = words.text();
    // Checked first because the choice below would take any word other than go for muddle.
    require(hands == "go" || hands == "muddle", "play_out takes go or muddle, not {}", hands);
    playOut(player, hands == "go" ? Hands::GoOnly : Hands::Muddling, Millis(words.number()));
}

void expect(Player& player, Words& words) {
    const Condition condition = readCondition(words);
    // In "expect visible pad_go within 500" the condition has consumed "visible pad_go" by now,
    // and the limit becomes 500 ms.
    const Millis limit = words.accept("within") ? Millis(words.number()) : PATIENCE;
    require(player.waitUntil(condition, limit), "not met within {} ms", limit.count());
}

void tapAt(Player& player, Vec2 point) {
    player.press(OWN_FINGER, point);
    player.wait(TAP_TIME);
    player.lift(OWN_FINGER);
}

void tap(Player& player, Words& words) {
    tapAt(player, readPoint(player, words));
}

Calculater& shownGate() {
    DisplayObject* shown = findInSight("parental gate");
    require(shown, "the parental gate is not open");
    return *shown->as<Calculater>();
}

void tapKeyShowing(Player& player, Calculater& gate, char digit) {
    const DisplayObject* key = gate.keyShowing(digit);
    require(key, "no key of the parental gate shows {}", digit);
    tapAt(player, touchPointOf(*key));
}

void passGate(Player& player, Words&) {
    constexpr Millis OPENING_TIME = 400ms;
    // The gate is looked up once and not waited for, so it must be on the stage by the time this
    // pause ends.
    player.wait(OPENING_TIME);
    Calculater& gate = shownGate();
    // Loops over a copy of the characters, so nothing that a tap does to the gate's own text can
    // alter the digits still to come.
    for (const char digit : std::string(gate.ask())) tapKeyShowing(player, gate, digit);
}

/// Taps the key that shows the digit, as a child who knows the digits types.
void tapKey(Player& player, Words& words) {
    const std::string digit = words.text();
    require(digit.size() == 1, "tap_key takes one digit, not {}", digit);
    tapKeyShowing(player, shownGate(), digit[0]);
}

/// Prints the question as the gate's labels show it, for what a child who saw it may type again.
void readGate(Player&, Words&) {
    const auto shownText = [](std::string_view name) {
        DisplayObject* label = findInSight(fmt::format("parental gate>{}", name));
        require(label && label->as<Text>(), "the parental gate shows no {}", name);
        return label->as<Text>()->text();
    };
    fmt::print("gate asks {} x {}\n", shownText("factor1"), shownText("factor2"));
}

void hold(Player& player, Words& words) {
    player.press(OWN_FINGER, readPoint(player, words));
    // "push DX DY" slides the finger from where it was just pressed before the holding starts. The
    // press above gives it the position that is dereferenced here.
    if (words.accept("push"))
        player.move(OWN_FINGER, *touches().fingerPosition(OWN_FINGER) + readPair(words), TAP_TIME);
    // "until" hands the rest of the line to expect, so the condition can have its own "within";
    // otherwise a number of milliseconds follows.
    words.accept("until") ? expect(player, words) : player.wait(Millis(words.number()));
    player.lift(OWN_FINGER);
}

void drag(Player& player, Words& words) {
    player.press(OWN_FINGER, readPoint(player, words));
    // Must come after the press, as "by" measures from the finger: pressed at 100 200, "by 50 0"
    // leads to 150 200. If a name is given, the wait for it passes with the finger already down.
    const Vec2 destination = readDestination(player, words, OWN_FINGER);
    player.move(OWN_FINGER, destination, readTime(words, DRAG_TIME));
    player.lift(OWN_FINGER);
}

void down(Player& player, Words& words) {
    const int finger = words.integer();
    player.press(finger, readPoint(player, words));
}

void move(Player& player, Words& words) {
    const int finger = words.integer();
    const Vec2 destination = readDestination(player, words, finger);
    player.move(finger, destination, readTime(words, DRAG_TIME));
}

void cancel(Player& player, Words& words) {
    touches().cancel(words.integer());
    player.step();
}

template <SystemEvent EVENT>
void post(Player& player, Words&) {
    engine().post(EVENT);
    player.step();
}

/// `without NAME,NAME` leaves out of the picture what is so called, such as a developer build's overlays where a script
/// compares what the app shows.
void shot(Player&, Words& words) {
    const std::string file = words.text();
    std::vector<DisplayObject*> hidden;
    if (words.accept("without")) {
        std::istringstream names(words.text());
        for (std::string name; std::getline(names, name, ',');) {
            for (DisplayObject* object : findAll(name)) {
                // Objects that are hidden already are left out, or the loop that restores the rest
                // would show them. One that answers to two of the names is listed twice and merely
                // set twice.
                if (object->isVisible()) hidden.push_back(object);
            }
        }
    }
    for (DisplayObject* object : hidden) object->setVisible(false);
    // The result is kept until the objects are visible again, since a failing require at this
    // point would leave them hidden.
    const bool isWritten = renderer().captureScreen().savePng(file);
    for (DisplayObject* object : hidden) object->setVisible(true);
    require(isWritten, "cannot write {}", file);
}

/// The system's limit on the size of a file stands in for a full disk: writes stop short, and then fail.
void disk(Player&, Words& words) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes. The hard one stays as it was read, so a later "free" can raise
    // the soft limit back up to it.
    limit.rlim_cur = words.accept("free") ? limit.rlim_max : static_cast<rlim_t>(words.number());
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    require(setrlimit(RLIMIT_FSIZE, &limit) == 0, "cannot limit the size of files");
}

void where(Player&, Words& words) {
    for (const DisplayObject* object : findAll(words.text())) {
        const Vec2 onScreen = object->contentBounds().center();
        fmt::print("{} at {:.0f} {:.0f} turned {:.1f}, on screen {:.0f} {:.0f}{}\n", object->name(), object->x(),
                   object->y(), object->rotation(), onScreen.x, onScreen.y, isShown(*object) ? "" : ", hidden");
    }
}

/// Types the rest of the line into the text field that has the keyboard focus.
void type(Player& player, Words& words) {
    require(TextField::focused(), "no text field has the keyboard focus");
    std::string text = words.text();
    while (!words.isDone()) text += " " + words.text();
    keys().type(text);
    player.step();
}

void key(Player& player, Words& words) {
    const std::string name = words.text();
    keys().send({.keyName = name, .phase = KeyPhase::Down});
    keys().send({.keyName = name, .phase = KeyPhase::Up});
    player.step();
}

// Lambdas without captures convert to function pointers, so short commands can share a constexpr
// table with the named functions. The first row that matches wins.
constexpr std::pair<std::string_view, void (*)(Player&, Words&)> COMMANDS[] = {
    {"play", play},
    {"build", [](Player& player, Words&) { enterEditor(player, {}); }},
    {"edit", [](Player& player, Words&) { enterEditor(player, newestVehicle()); }},
    {"course", [](Player& player, Words& words) { enterEditor(player, courseModel(words.text())); }},
    {"pull", pull},
    {"pull_every", [](Player& player, Words& words) { pullEveryPiece(player, readPoint(player, words)); }},
    {"muddle", [](Player& player, Words& words) { muddleThrough(player, Millis(words.number())); }},
    {"play_out", playOutLevel},
    {"assemble", [](Player& player, Words&) { assembleCourse(player); }},
    {"wait", [](Player& player, Words& words) { player.wait(Millis(words.number())); }},
    {"expect", expect},
    {"tap", tap},
    {"type", type},
    {"key", key},
    {"pass_gate", passGate},
    {"tap_key", tapKey},
    {"read_gate", readGate},
    {"hold", hold},
    {"drag", drag},
    {"down", down},
    {"move", move},
    {"up", [](Player& player, Words& words) { player.lift(words.integer()); }},
    {"cancel", cancel},
    {"seed", [](Player& player, Words& words) { player.random.seed(words.integer()); }},
    {"monkey",
     [](Player& player, Words& words) {
         const int frames = words.integer();
         runMonkey(player, frames, words.accept("here"));
     }},
    {"home", [](Player& player, Words&) { goHome(player); }},
    {"drive_gallery", [](Player& player, Words& words) { driveGallery(player, words.integer()); }},
    {"disk", disk},
    {"suspend", post<SystemEvent::Suspend>},
    {"resume", post<SystemEvent::Resume>},
    {"back", post<SystemEvent::BackKey>},
    {"restart",
     [](Player& player, Words& words) {
         if (words.isDone()) return player.restart();
         const std::string page = words.text();
         player.restart(page == "-" ? "" : page);
     }},
    {"shot", shot},
    {"tree", [](Player&, Words&) { printTree(); }},
    {"where", where},
    {"stats", [](Player& player, Words& words) { player.printStats(words.isDone() ? std::string() : words.text()); }},
};

}  // namespace

void runCommand(Player& player, Words words) {
    for (const auto& [name, run] : COMMANDS) {
        if (!words.accept(name)) continue;
        run(player, words);
        // Comes after the command has run, so a line with a stray word has already had its effect
        // when it is refused.
        return words.expectEnd();
    }
    fail("unknown command");
}

}  // namespace dz::playtest
