#pragma once

#include <functional>
#include <string_view>

#include "engine/display/display_object.h"

namespace dz::playtest {

/// Calls `visit` with every object of the stage, back to front, and its depth in the tree.
void forEachObject(const std::function<void(DisplayObject&, int depth)>& visit);

/// Whether neither the object nor an ancestor is hidden or has alpha 0.
bool isShown(const DisplayObject& object);
/// Shown, and at least partly on the screen.
bool isInSight(const DisplayObject& object);

/// Whether its name, or its picture's path, ends with `name`.
/// "outer>inner" asks for an `inner` somewhere inside an `outer`.
bool isCalled(DisplayObject& object, std::string_view name);
/// Every object that is called so, topmost first.
std::vector<DisplayObject*> findAll(std::string_view name);
/// The topmost of those that are in sight, or null.
DisplayObject* findInSight(std::string_view name);

/// The middle of as much of the object as is on the screen.
Vec2 touchPointOf(const DisplayObject& object);

/// Its name or picture's path, or else those of the first of its descendants that has one.
std::string_view labelOf(DisplayObject& object);

/// The named objects that are in sight, one a line, with their bounds.
void printTree();

}  // namespace dz::playtest
