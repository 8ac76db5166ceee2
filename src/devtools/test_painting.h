#pragma once

#include <memory>

#include "devtools/base.h"
#include "painting/brush_toolbar.h"
#include "painting/canvas_manager.h"

namespace dz {

/// Two canvases under one brush, one of them turned and scaled, with the brush toolbar below them: paint with a
/// finger and look.
class TestPainting final : public TestBase {
public:
    CanvasManager& manager() const { return *manager_; }
    BrushToolbar& toolbar() const { return *toolbar_; }

private:
    void init(const std::optional<DevPageOptions>& options) override;
    void onRemove() override;

    std::unique_ptr<CanvasManager> manager_;
    std::unique_ptr<BrushToolbar> toolbar_;
};

}  // namespace dz
