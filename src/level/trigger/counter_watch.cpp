/*
 * Compares an object's counter with up to two awaited values in each frame and emits the trigger
 * of a value that matches. `watchCounter` finds or adds the object's watch and sets one value on
 * it.
 */
#include "level/trigger/counter_watch.h"

#include "engine/display/display_object.h"
#include "engine/engine.h"
#include "foundation/text/number_text.h"
#include "level/context/level_context.h"

namespace dz {
namespace {

class CounterWatch final : public Resident {
public:
    CounterWatch(LevelContext& ctx, DisplayObject& object) : Resident(object), ctx_(ctx) {
        engine().onFrame(*this, [this] { check(); });
    }

    std::optional<double> onceAt;
    std::optional<double> alwaysAt;

private:
    bool isAt(std::optional<double> value) const {
        // An unset value equals no number, so it never matches.
        return target() && target()->ensure<ActionCounter>().value == value;
    }

    void check() {
        if (isAt(onceAt)) {
            // Cleared before the emit, so that a new value set while the list runs is kept.
            onceAt.reset();
            ctx_.customSignal().emit(*target(), Trigger::Counter);
        }
        if (isAt(alwaysAt)) ctx_.customSignal().emit(*target(), Trigger::RepeatableCounter);
        if (!target() || (!onceAt && !alwaysAt)) removeSelf();
    }

    LevelContext& ctx_;
};

}  // namespace

// A second call for the same trigger replaces the awaited value.
void watchCounter(LevelContext& ctx, DisplayObject& object, Trigger trigger, std::string_view value) {
    object.attach<ActionCounter>();
    auto* watch = dynamic_cast<CounterWatch*>(ctx.counters.find(object));
    if (!watch) watch = &ctx.counters.add<CounterWatch>(ctx, object);
    (trigger == Trigger::Counter ? watch->onceAt : watch->alwaysAt) = toNumber(value);
}

}  // namespace dz
