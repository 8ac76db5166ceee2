/*
 * Reads a layout from JSON into a tree of elements and shifts their positions to suit the edges of
 * the actual screen. One Decoder serves one document and holds its content size and its rule for
 * the order of layers, while decodeList and decodeElement call each other down through the groups.
 * Settings written into a layer's name are taken apart by LayerSetting, and its anchor decides the
 * shift.
 */
#include "ui/layout/layout_decode.h"

#include <algorithm>

#include "config/layout.h"
#include "engine/core/error.h"
#include "engine/platform/screen.h"
#include "foundation/json/json_reader.h"
#include "foundation/storage/file_util.h"
#include "foundation/text/number_text.h"
#include "foundation/text/string_ext.h"

namespace dz {
namespace {

std::string baseName(std::string path) {
    // "ui/knob.big.png" gives "knob", since the name ends at its first dot. Without a slash, rfind
    // answers npos, and npos + 1 wraps round to 0, so nothing is erased.
    path.erase(0, path.rfind('/') + 1);
    return path.substr(0, path.find('.'));
}

class Decoder {
public:
    explicit Decoder(const JsonReader& document)
        : contentSize{document["contentWidth"].number(CONTENT_SIZE.x),
                      document["contentHeight"].number(CONTENT_SIZE.y)},
          isInFileOrder_(document["version"].isPresent()) {}

    std::vector<LayoutElement> decodeList(const JsonReader& list) const {
        std::vector<JsonReader> layers = list.required().items();
        if (!isInFileOrder_) {
            // Highest order first. The sort is stable, so layers with an equal order, or with
            // none, keep their order in the file.
            std::ranges::stable_sort(layers, std::greater(),
                                     [](const auto& layer) { return layer["order"].number(0); });
        }
        std::vector<LayoutElement> elements;
        for (const JsonReader& layer : layers) elements.push_back(decodeElement(layer));
        return elements;
    }

    const Vec2 contentSize;

private:
    LayoutElement decodeElement(const JsonReader& layer) const {
        LayoutElement element{.name = layer["name"].text(), .isGroup = layer["children"].isPresent()};
        element.key = layer["key"].text(element.name);
        // A type that is not given falls back on the name for a group, and on the bare file name
        // of the image for any other layer.
        element.type = layer["type"].text(element.isGroup ? element.name : baseName(layer["res_path"].text("")));
        element.setting = LayerSetting(element.name);
        element.size = {layer["width"].number(0), layer["height"].number(0)};
        if (element.isGroup) {
            element.children = decodeList(layer["children"]);
            // A group's own position and scale are not read. Each layer inside is shifted by its
            // own anchor instead.
            return element;
        }
        element.position = anchored({layer["x"].number(0), layer["y"].number(0)}, element.setting);
        // The scale counts only as a pair; with just one of the two present, the default stays.
        if (layer["xScale"].isPresent() && layer["yScale"].isPresent()) {
            element.scale = {layer["xScale"].number(), layer["yScale"].number()};
        }
        return element;
    }

    Vec2 anchored(Vec2 position, const LayerSetting& setting) const {
        if (setting.isAnchoredTo("L")) position.x += layout().L;
        // Keeps the distance to the right edge: with a content width of 1000 and R at 1100, an x
        // of 950 becomes 1050, which is 50 from the edge in both.
        if (setting.isAnchoredTo("R")) position.x += layout().R - contentSize.x;
        if (setting.isAnchoredTo("T")) position.y += layout().T;
        if (setting.isAnchoredTo("B")) position.y += layout().B - contentSize.y;
        return position;
    }

    bool isInFileOrder_;
};

}  // namespace

LayerSetting::LayerSetting(std::string_view layerName) {
    for (const std::string& item : string_ext::fastSplit(layerName, ';')) {
        const std::size_t equals = item.find('=');
        // Items without a key or an equals sign are plain name, so "knob;anchor=L,T" yields only
        // the anchor.
        if (equals == 0 || equals == std::string::npos) continue;
        const std::string rest = item.substr(equals + 1);
        // The value stops at a second equals sign: "a=b=c" stores b under a. A later item with the
        // same key replaces the earlier one.
        const std::string value = rest.substr(0, rest.find('='));
        if (!value.empty()) values_[item.substr(0, equals)] = value;
    }
}

std::optional<std::string> LayerSetting::get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

double LayerSetting::number(std::string_view key) const {
    // A missing key and a text that is no number both answer 0, so callers that must tell them
    // apart need get.
    return toNumber(get(key).value_or("")).value_or(0);
}

bool LayerSetting::isAnchoredTo(std::string_view edge) const {
    // The setting may be in either case, but the edge is compared as it is and has to be passed in
    // capitals. "l,t" is anchored to both L and T.
    return std::ranges::count(string_ext::fastSplit(string_ext::upper(get("anchor").value_or("")), ','), edge) > 0;
}

LayoutDocument decodeLayout(const JsonReader& document) {
    const Decoder decoder(document);
    return {decoder.decodeList(document["layout"]), decoder.contentSize};
}

LayoutDocument decodeLayout(std::string_view path, Directory directory) {
    const auto text = file_util::read(path, directory);
    require(text, "cannot read the layout {}", path);
    return decodeLayout(JsonReader::parse(*text, std::string(path)));
}

}  // namespace dz
