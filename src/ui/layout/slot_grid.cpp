#include "ui/layout/slot_grid.h"

#include "config/layout.h"

namespace dz::ui {
namespace {

constexpr double SLOT_SHARE = 0.9;

}  // namespace

std::vector<Rect> layoutSetting(const SlotArea& area, int count) {
    const Vec2 cell = area.bounds.size() / Vec2(area.column, area.row);
    const int perPage = area.row * area.column;
    std::vector<Rect> slots;
    for (int i = 0; i < count; ++i) {
        const Vec2 page{i / perPage * area.moveW.value_or(layout().RW), 0};
        const Vec2 place{i % area.column + 0.5, i % perPage / area.column + 0.5};
        slots.push_back(Rect::around(area.bounds.topLeft() + page + place * cell, cell * SLOT_SHARE));
    }
    return slots;
}

}  // namespace dz::ui
