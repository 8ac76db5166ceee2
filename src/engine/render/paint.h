#pragma once

#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/transform.h"
#include "engine/render/effect.h"
#include "engine/render/texture.h"

namespace dz {

/// Erase clears what lies under the shape, colour and alpha, by the shape's alpha.
enum class BlendMode { Normal, Add, Multiply, Screen, Erase };

struct Gradient {
    /// The way from the first colour to the second.
    enum class Direction { Down, Up, Left, Right };

    Color from;
    Color to;
    Direction direction = Direction::Down;
};

inline constexpr Rect UNIT_SQUARE{0, 0, 1, 1};

/// A part of a texture, such as one frame of a sheet.
struct TextureRegion {
    TextureRef texture;
    Rect uv = UNIT_SQUARE;
};

/// What triangles are covered with. With no picture it is a plain colour; with one, the colour tints it.
struct Paint {
    Color color;
    BlendMode blendMode = BlendMode::Normal;
    TextureRegion picture;
    /// Without an effect, the two pictures are multiplied.
    TextureRef secondPicture;
    std::unique_ptr<Effect> effect;
    /// Takes the place of `color`.
    std::unique_ptr<Gradient> gradient;
    /// Applied to the UVs before they are fitted into the picture's region.
    std::unique_ptr<Transform> uvTransform;
};

/// A picture that lets an object show where it is white and hides it where it is black, clear or absent. It lies in
/// the object's own coordinates, centred on `position`, one pixel to a unit.
struct Mask {
    TextureRef texture;
    Vec2 position;
    Vec2 scale{1, 1};
    double rotation = 0;
};

}  // namespace dz
