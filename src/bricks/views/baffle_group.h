#pragma once

#include "bricks/views/outlined_piece.h"

namespace dz {

class BaffleGroup;
struct BrickColorInfo;

/// Where the parts of a baffle are drawn: the baffle itself and its bottom layers behind the wheels, the rest in front.
enum class OrderType { Outline, Top, Bottom };

/// One layer of a baffle, named as its baffle. It stays tied to the baffle in whatever group it is moved to.
class BaffleLayer : public Group {
public:
    BaffleLayer(OrderType orderType, Vec2 offset, std::string imageFile);
    ~BaffleLayer() override;

    OrderType orderType() const { return orderType_; }

private:
    friend class BaffleGroup;

    OrderType orderType_;
    Vec2 offset_;  ///< From the baffle's centre, in picture pixels.
    std::string imageFile_;
    std::unique_ptr<Poly> polygon_;
    Subscription touch_;
};

/// The view of a mudguard-like sticker whose layers lie on both sides of a wheel. The layers start inside it; once
/// moved out they follow it every frame, and go when it does.
class BaffleGroup : public OutlinedPiece {
public:
    using TopTouchHandler = std::function<bool(BaffleGroup& master, const TouchEvent&)>;

    /// Throws when the name is not a coloured piece, or its pictures are missing.
    explicit BaffleGroup(std::string name, const PieceViewOptions& options = {});

    /// Calls `visit` with every layer that is left, in drawing order.
    void each(const std::function<void(BaffleLayer&)>& visit) const;
    /// Moves the baffle, and then its layers, to the top of `group` with no change on screen.
    void insertTo(Group& group);
    /// The same for the layers of one side alone.
    void insertTargetTypeTo(Group& group, OrderType orderType);
    /// Lets the large layers in front of the wheels grab the baffle: `handler` hears the touches inside their outlines.
    void makeTopTouchable(const TopTouchHandler& handler);
    /// Brings the layers that live elsewhere to the baffle's position and scale.
    void enterFrame();

    void setAlpha(double alpha) override;
    void removeSelf() override;

protected:
    void onRemove() override;

private:
    void createFromJson(const BrickColorInfo& info, bool useThumb);
    void removeLayers();

    std::vector<Handle<BaffleLayer>> tiedObjects_;
};

}  // namespace dz
