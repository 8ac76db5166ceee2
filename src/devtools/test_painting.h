#pragma once

#include <memory>

#include "devtools/base.h"
#include "painting/brush_toolbar.h"
#include "painting/canvas_manager.h"

namespace dz {

/// The painting kit, to paint on with a finger and look at: "manager" (two canvases under one brush, one of them
/// turned and scaled, with the brush toolbar below them) and "canvases" (a sheet for each kind of canvas, each with a
/// brush of its own).
class TestPainting final : public TestBase {
public:
    static constexpr std::string_view EXPERIMENTS[] = {"manager", "canvases"};

    /// Only on "manager".
    CanvasManager& manager() const { return *manager_; }
    BrushToolbar& toolbar() const { return *toolbar_; }

private:
    void init(const std::optional<DevPageOptions>& options) override;
    void onRemove() override;

    void managed();
    void canvases();

    std::unique_ptr<CanvasManager> manager_;
    std::unique_ptr<BrushToolbar> toolbar_;
};

}  // namespace dz
