#pragma once

#include <memory>
#include <string>

#include "level/godot/godot_loader.h"
#include "support/engine/engine_test.h"

namespace dz {

/// Builds scenes from export records written in the test. In `more` and `children`, ' stands for ".
class ExportTest : public EngineTest {
protected:
    static constexpr const char* CRATE = "assets/levels/godot/props/crate.png";

    /// A marker of 20 by 20, unless `more` says otherwise.
    static std::string sprite(const std::string& name, Vec2 at = {}, const std::string& more = {});
    static std::string group(const std::string& name, const std::string& children, const std::string& more = {});
    /// The member that gives a record a body with one fixture.
    static std::string body(const std::string& type, const std::string& fixture = "'radius': 10");
    /// The text of a whole export.
    static std::string document(const std::string& children);

    std::unique_ptr<GodotLoader> build(const std::string& children);
};

}  // namespace dz
