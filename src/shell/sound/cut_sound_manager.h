/*
 * Names the sounds of the building scenes by event, so that a scene needs no sound ids. `init`
 * loads the dynamic sounds whose ids begin with `cut` and has to come before the plays; `destroy`
 * stops those ids and unloads the files that no other entry names.
 */
#pragma once

#include "shell/sound/sound_loader.h"
#include "shell/sound/sound_manager.h"

namespace dz {

/// The sounds of building a vehicle. The drawing and creation scenes make one for each visit.
class CutSoundManager : public SceneSoundManager {
public:
    void init() override { soundLoader().dynamicLoadSounds("cut"); }
    void destroy() override { soundLoader().removeDynamicSounds("cut"); }

    SoundHandle blockColor() { return soundLoader().play("cut_hit_color"); }
    // Shares its id with `blockColor`, so stopping `cut_hit_color` by id silences both.
    SoundHandle wheelSizeSelect() { return soundLoader().play("cut_hit_color"); }
    // The sound table spells the id the same way; `play` throws for an unknown id, so both must
    // change together.
    SoundHandle blockCategory() { return soundLoader().play("cut_hit_block_catagory"); }
    SoundHandle blockPick() { return soundLoader().play("cut_hit_block"); }
    SoundHandle blockPlace() { return soundLoader().play("cut_place_block"); }
    SoundHandle blockPlaceOk() { return soundLoader().play("cut_place_block_ok"); }
    SoundHandle blockPlaceAllOk() { return soundLoader().play("cut_place_block_all_ok"); }
    SoundHandle blockVanish1() { return soundLoader().play("cut_block_vanish1"); }
    SoundHandle blockVanish2() { return soundLoader().play("cut_block_vanish2"); }
    SoundHandle carriageVanish() { return soundLoader().play("cut_block_vanish1"); }
    SoundHandle carriagePlace() { return soundLoader().play("cut_carriage_place"); }
    SoundHandle carriageDelete() { return soundLoader().play("cut_carriage_delete"); }
    SoundHandle selectBarSwitchUp() { return soundLoader().play("cut_block_group_up"); }
    SoundHandle selectBarSwitchDown() { return soundLoader().play("cut_block_group_down"); }
};

}  // namespace dz
