#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A brick name is "directory-kind-colour-id", such as "blocks-block-red-26". This file holds all that follows from the
// text alone; what needs the packaged lists is answered by the Catalogue.
namespace dz {

enum class BlockType { Block, Wheel, Paster };

/// The stored spelling: "block", "wheel" or "paster".
std::string_view blockTypeName(BlockType type);
std::optional<BlockType> parseBlockType(std::string_view text);

/// Positions in the result of getBlockInfo.
enum BrickField : size_t { DIRECTORY_FIELD, KIND_FIELD, COLOR_FIELD, ID_FIELD };

/// The fields of a name; "--" yields no empty field.
std::vector<std::string> getBlockInfo(std::string_view name);
/// One field of a name, empty when the name is too short to have it.
std::string brickField(std::string_view name, BrickField field);
/// The name with one field replaced; a name too short to have the field gains it at its end.
std::string withBrickField(std::string_view name, BrickField field, std::string_view value);
/// The name under which the one picture of a coloured piece is stored.
std::string whiteKey(std::string_view name);

BlockType getBlockType(std::string_view name);
bool pasterIsMachine(std::string_view name);
bool pasterIsRoller(std::string_view name);
bool pasterIsController(std::string_view name);
bool isShockAbsorber(std::string_view name);
bool isTreadWheel(std::string_view name);
bool isComponentWheel(std::string_view name);

/// The full-size pictures, their smaller twins, and the pictures of the machines.
inline constexpr std::string_view EDITOR_IMAGES = "assets/images/scene/draw/blocks";
inline constexpr std::string_view THUMB_IMAGES = "assets/levels/blocks/images";
inline constexpr std::string_view MACHINE_IMAGES = "assets/levels/godot/machines";

/// The folder of a piece inside an image set: its directory, but windows and lights live with the blocks.
std::string pictureSubDir(std::string_view name);
/// The piece's own picture in the editor set. Coloured pieces have none: see Catalogue::getBlockPath2.
std::string getBlockPath(std::string_view name);
/// The twin of an editor picture (or layer folder) in the thumb set.
std::string getBlockThumbPath(std::string_view editorPath);
std::string getBlockOutlinePath(std::string_view name);

}  // namespace dz
