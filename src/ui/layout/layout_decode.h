#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vec2.h"
#include "engine/platform/directories.h"

// Layout files: the layers of an image-editor document, exported as JSON with one picture for each layer.
namespace dz {

class JsonReader;

/// What the designer has written into a layer's name, as in "close;button=1;anchor=R,T".
class LayerSetting {
public:
    LayerSetting() = default;
    explicit LayerSetting(std::string_view layerName);

    std::optional<std::string> get(std::string_view key) const;
    bool has(std::string_view key) const { return values_.contains(key); }
    /// Whether the value is "1".
    bool isOn(std::string_view key) const { return get(key) == "1"; }
    /// 0 when it is missing or no number.
    double number(std::string_view key) const;
    /// `edge` is "L", "R", "T" or "B".
    bool isAnchoredTo(std::string_view edge) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

struct LayoutElement {
    std::string name;
    /// What it is found by.
    std::string key;
    /// The base name of its picture.
    std::string type;
    LayerSetting setting;
    /// Of its centre, with the anchors applied. Groups have none.
    Vec2 position;
    Vec2 size;
    Vec2 scale{1, 1};
    bool isGroup = false;
    /// The lowest first.
    std::vector<LayoutElement> children;
};

struct LayoutDocument {
    std::vector<LayoutElement> layout;
    Vec2 contentSize;
};

/// Both throw, naming the file, when it is missing or is no layout.
LayoutDocument decodeLayout(const JsonReader& document);
LayoutDocument decodeLayout(std::string_view path, Directory directory = Directory::Resource);

}  // namespace dz
