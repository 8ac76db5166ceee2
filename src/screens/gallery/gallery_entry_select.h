#pragma once

#include "ui/popups/popup_group.h"
#include "ui/ui_context.h"

/// The popup that asks what to do with a vehicle: change it, or drive it.
namespace dz::gallery_entry_select {

/// Each runs once the popup has been removed, and may be empty.
struct Options {
    Callback onEdit = {};
    Callback onGame = {};
    Callback onCancel = {};
};

/// Open it with `popupFrom`.
PopupGroup& create(const UiContext& scene, Group& parent, const Options& options);

}  // namespace dz::gallery_entry_select
