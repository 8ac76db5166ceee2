#pragma once

#include "foundation/json/json.h"
#include "ui/ui_context.h"

namespace dz {

class Group;

/// Draws a number from 1 to 100, and answers whether it is among the top `chance` of them.
bool winsDraw(double chance);

/// What the rate banner and the cross-promotion banner share: a state file with the count of uses and the chance to be
/// shown, and a picture that slides in at the right edge and leads through the parental gate. Owned by the home scene.
class Banner : public Owner {
public:
    /// Whether it was built this time.
    bool isShowed() const { return isShowed_; }
    /// Slides it in, if it was.
    void show();

protected:
    struct Kind {
        const char* folder;
        const char* stateFile;
        double firstChance, chanceAfterUse;
    };

    Banner(const UiContext& ctx, const Kind& kind) : ctx_(ctx), kind_(kind) {}

    /// The state record, whose "times" and "rate" are numbers.
    Json getData() const;
    void saveData(const Json& record) const;
    /// Puts it beyond the right edge. `onPass` runs when a tap on it has led through the gate.
    void build(Group& parent, Callback onPass);
    /// Counts a use and hides it.
    void finish();

private:
    UiContext ctx_;
    Kind kind_;
    Handle<DisplayObject> view_;
    double restingX_ = 0;
    bool isShowed_ = false;
};

/// Invites a parent to rate the app, now and then, from the eleventh visit to the home scene until its fourth use.
class Rate : public Banner {
public:
    /// Counts the visit.
    Rate(const UiContext& ctx, Group& parent);

    bool checkCanShowMoreApps() const;

private:
    void ask();

    double tryTimes_ = 0;
};

/// Leads to the maker's other apps, now and then.
class MoreApps : public Banner {
public:
    /// `url` stands in for the store's page on the web site. With nowhere to lead to, it is not built.
    MoreApps(const UiContext& ctx, Group& parent, const std::string& url = {});
};

}  // namespace dz
