#pragma once

#include "level/action/level_action.h"
#include "level/context/resident.h"

namespace dz {

/// Behaviour that the action language cannot express. The `script` action makes one for each name and level object,
/// from `(LevelContext&, LevelAction&)`; the context's `scripts` list owns it. Its keys are the action's extra
/// properties: a flag counts by being there (`has`), a list of names is read with `names`, a list of actions is run
/// with the action's `onActionComplete`.
class LevelScript : public Resident {
public:
    LevelScript(LevelContext& ctx, LevelAction& params);

    /// Called by every `script` action for this object, the first included. Only "run" is known here; a script with
    /// more methods overrides this. An unknown method does nothing.
    virtual void callMethod(std::string_view method, LevelAction& params);

protected:
    virtual void run(LevelAction& /*params*/) {}

    /// The action that made the script.
    LevelAction& params() const { return *params_; }
    const Value& key(std::string_view name) const { return params_->extension()[name]; }
    /// Stops, naming the key and the object, when it is missing.
    const Value& requiredKey(std::string_view name) const;
    /// The items of a list key such as "{a,b}"; none when it is missing.
    std::vector<std::string> names(std::string_view name) const;

    LevelContext& ctx_;

private:
    std::shared_ptr<LevelAction> params_;
};

}  // namespace dz
