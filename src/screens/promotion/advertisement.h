#pragma once

#include "foundation/display/node.h"
#include "ui/ui_context.h"

namespace dz {

/// The icon of the house advertisement, which the web service chooses. It shows while there is an ad that has been
/// opened less than three times, and counts the visits to the home scene. All it knows is in "ad.cache".
class Advertisement : public Node {
public:
    explicit Advertisement(const UiContext& ctx, double ratio = 1);

    /// Counts a visit. Every tenth asks for an ad.
    void updateOpenTimes();
    static int getOpenTimes();

private:
    void get();
    void updateIcon();
    void openBehindGate();
    void showAd();

    UiContext ctx_;
    double ratio_;
};

}  // namespace dz
