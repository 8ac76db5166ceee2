/*
 * Maps script names from level data to functions that make the matching mini-game. Each row pairs
 * a name with a plain function pointer; the small templates above the table give constructors with
 * different arguments one common signature. A lookup only returns the pointer, and nothing is made
 * until the caller calls it with a setup.
 */
#include "actions/mini_games/mini_games_table.h"

#include <algorithm>

#include "actions/loading/default_game.h"
#include "actions/mini_games/control_games.h"
#include "actions/mini_games/matching_games.h"
#include "actions/mini_games/transport_games.h"
#include "level/context/level_context.h"

namespace dz {
namespace {

template <class T>
MiniGameBase& make(const MiniGameSetup& setup) {
    return setup.ctx.addMiniGame<T>(setup.loader, setup);
}

// The kind is a template argument, not a parameter, so each truck row still fits `MiniGameMaker`.
template <CarTransportCar::Kind KIND>
MiniGameBase& makeTruck(const MiniGameSetup& setup) {
    return setup.ctx.addMiniGame<CarTransportCar>(setup.loader, setup, KIND);
}

// This game and the default one receive only the loader, so the setup's objects and options are
// not passed to them.
MiniGameBase& makeBase(const MiniGameSetup& setup) {
    return setup.ctx.addMiniGame<MiniGameBase>(setup.loader);
}

MiniGameBase& makeDefault(const MiniGameSetup& setup) {
    return setup.ctx.addMiniGame<DefaultGame>(setup.loader);
}

struct MiniGameRow {
    std::string_view script;
    MiniGameMaker make;
};

// Keep names unique: the search stops at the first equal row, so a later duplicate could not be
// reached.
constexpr MiniGameRow MINI_GAMES[] = {
    {"default", makeDefault},
    {"base", makeBase},
    {"control", make<Control>},
    {"control_cable_car", make<ControlCableCar>},
    {"control_elevator", make<ControlElevator>},
    {"control_joystick", make<ControlJoystick>},
    {"control_joystick_elevator", make<ControlJoystickElevator>},
    // The stone is steered just as the crank is.
    {"control_stone", make<ControlJoystick>},
    {"boat_transport_car", make<BoatTransportCar>},
    {"car_transport_box", make<CarTransportBox>},
    {"car_transport_car", makeTruck<CarTransportCar::Kind::Driven>},
    {"car_transport_car2", makeTruck<CarTransportCar::Kind::Towed>},
    {"cannon", make<Cannon>},
    {"transport_objects", make<TransportObjects>},
    {"toy_brick", make<ToyBrick>},
    {"match_road", make<MatchRoad>},
    {"match", make<Match>},
    {"train_match", make<TrainMatch>},
    {"stone_match", make<StoneMatch>},
};

}  // namespace

MiniGameMaker miniGameNamed(std::string_view script) {
    const auto* row = std::ranges::find(MINI_GAMES, script, &MiniGameRow::script);
    return row == std::end(MINI_GAMES) ? nullptr : row->make;
}

std::vector<std::string_view> miniGameNames() {
    std::vector<std::string_view> names;
    // The views point at string literals, so they stay valid after the table has been read.
    for (const MiniGameRow& row : MINI_GAMES) names.push_back(row.script);
    return names;
}

}  // namespace dz
