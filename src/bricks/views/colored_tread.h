#pragma once

#include <map>

#include "bricks/catalogue/config.h"
#include "bricks/views/outlined_piece.h"
#include "skeleton/data/custom_data.h"

namespace dz {

/// A tread as it comes out of the toolbar: its skeleton's setup pose, laid out as plain pictures. Any touch that
/// reaches it counts as on it. Throws when its picture or its "psd.json" is missing.
class ColoredTread : public OutlinedPiece {
public:
    /// The colour that a part with that key takes beside a texture; nothing leaves the part its own colours.
    using TextureColors = std::function<std::optional<Color>(std::string_view textureKey, std::string_view colorKey)>;

    explicit ColoredTread(const std::string& name, const PieceViewOptions& options = {});

    static std::string spineBaseDir(std::string_view name);

    std::optional<ScaleRange> getScaleRange() const override { return scaleRange_; }
    /// Lays the colour over every part.
    void changeColor(Color color);

    // Texture mode, which an owner switches on with `noColor`.

    virtual void changeTexture(const std::string& texturePath, std::string textureKey);
    virtual void switchTexture(bool isOn);

    bool noColor = false;
    TextureColors textureColors;

protected:
    struct Part {
        Shape& image;
        std::string imagePath;
        CustomData customData;
        bool isShape;  ///< It takes the brick's colour.
    };

    ColoredTread(const std::string& name, const PieceViewOptions& options, const std::string& folder, ScaleRange range);

    std::optional<Color> textureColor(std::string_view colorKey) const;

    std::vector<Part> parts_;
    std::string texKey_;

private:
    void createFromSpine(const std::string& folder);

    ScaleRange scaleRange_;
};

/// A controller sticker, built like a tread and tinted in the brick's colour. It is never pinned to a machine.
class ColoredSpine : public ColoredTread {
public:
    /// How a texture lies on a part, in sizes of the texture.
    struct TextureOffset {
        Vec2 offset;
        Vec2 tiling;
    };

    explicit ColoredSpine(const std::string& name, const PieceViewOptions& options = {});

    static std::string spineBaseDir(std::string_view name);

    void flipScale(double x, double y) override { scale(x, y); }
    /// Shapes take the colour, and parts with a `tcol` the line colour that goes with it.
    void changeColor(const ColorEntry& colorInfo);

    void changeTexture(const std::string& texturePath, std::string textureKey) override;
    void switchTexture(bool isOn) override;
    /// By slot name, for the shapes that have been filled with a texture.
    const std::map<std::string, TextureOffset>& getTillingOffsetInfo() const { return offsets_; }

private:
    void fillWithTexture(const Part& part);

    std::string texturePath_;
    std::map<std::string, TextureOffset> offsets_;
};

}  // namespace dz
