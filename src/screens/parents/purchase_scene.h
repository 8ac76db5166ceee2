#pragma once

#include "shell/scene/my_scene.h"

namespace dz {

class PurchaseView;

/// The parents' page, which the home scene opens behind the parental gate: the store's About page, the way to the
/// policies where the store wants that, and a hidden line for support.
class PurchaseScene : public MyScene {
protected:
    void onCreate() override;

private:
    static void initPrivacyButton(PurchaseView& page);
    static void initAppInfo(Group& page);
};

}  // namespace dz
