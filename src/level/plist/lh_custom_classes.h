#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/level_object.h"

namespace dz {

class LHDictionary;

/// The custom class that a level designer gave a node: the class name and its action lists, by trigger. Every property
/// of the class is present with the empty text (no actions) until the node's dictionary gives it.
class LHCustomClass {
public:
    /// Nothing unless the name, compared letter for letter, is one of the classes that the app knows.
    static std::optional<LHCustomClass> customClassInstanceWithName(std::string_view name);

    const std::string& className() const { return className_; }
    /// Those present; the empty ones included.
    const CustomInfo& properties() const { return properties_; }
    /// Takes each of the class's properties that the dictionary has; the others keep their value.
    void setPropertiesFromDictionary(const LHDictionary* dictionary);

private:
    LHCustomClass(std::string className, const std::vector<std::string_view>& defaulted,
                  std::vector<std::string_view> optional);

    std::string className_;
    CustomInfo properties_;
    /// Properties without a default, which exist only when a dictionary gives them.
    std::vector<std::string_view> optional_;
};

std::optional<LHCustomClass> lh_customClassInstanceWithName(std::string_view name);

/// What node builders do with a node's "CustomClassInfo": an instance filled from its "ClassRepresentation", or
/// nothing when the node names no class that the app knows.
std::optional<LHCustomClass> customClassOfNode(const LHDictionary& node);

}  // namespace dz
