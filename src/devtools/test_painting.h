#pragma once

#include <memory>

#include "devtools/base.h"
#include "painting/brush_toolbar.h"
#include "painting/canvas_manager.h"

namespace dz {

/// The painting kit, to paint on with a finger and look at: "manager" (two canvases under one brush, one of them
/// turned and scaled, with the brush toolbar below them), "canvases" (soft discs; paint multiplied over a drawing,
/// which the eraser leaves alone; paint that shows only on a vehicle's outline) and "handlers" (a strip of colours
/// to scroll and flick, a puzzle whose pieces snap into their outlines, bugs to pair up by colour, and the two stroke
/// listeners).
class TestPainting final : public TestBase {
public:
    static constexpr std::string_view EXPERIMENTS[] = {"manager", "canvases", "handlers"};

    /// Only on "manager".
    CanvasManager& manager() const { return *manager_; }
    BrushToolbar& toolbar() const { return *toolbar_; }

private:
    void init(const std::optional<DevPageOptions>& options) override;
    void onRemove() override;

    void managed();
    void canvases();
    void handlers();

    std::unique_ptr<CanvasManager> manager_;
    std::unique_ptr<BrushToolbar> toolbar_;
    Ticket frameTicket_;
};

}  // namespace dz
