#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace dz {

class DisplayObject;
class Group;

/// Black, blurred shadows of the parts of a layout, baked by capturing the screen: into the layout itself, or into
/// picture files. The layout's children are its parts, each named after its picture, `dir` + name + ".png". The work
/// is done on timers that belong to `parent`, a part at a time.
namespace baked_shadows {

struct Options {
    double shadowAlpha = 0.6;
    /// Blur sizes, times the resolution factor.
    double shadowWidth = 30;
    double shadowHeight = 30;
    double sigmax = 140;
    double sigmay = 140;
    /// In the part's own coordinates, before it turns.
    double offsetx = 10;
    double offsety = 10;
    /// `saveToFile` only: after each part that was saved, with its name.
    std::function<void(const std::string& part)> callBack;
};

/// Whether a part has a setting of that value; a part whose "hide" is "1" gets no shadow.
using Settings = std::function<bool(std::string_view part, std::string_view key, std::string_view value)>;

/// 0.5 where the smaller pictures are loaded, else 1.
double resolutionFactor();

void create(Group& parent, Group& layout, const Settings& settings, const std::string& dir,
            const Options& options = {});
/// The same for a layout that is scaled and whose parts turn.
void create2(Group& parent, Group& layout, const Settings& settings, const std::string& dir,
             const Options& options = {});
/// Into "shadows/<layout name>/<part name>.png" in the documents, making the folders that are missing. The callback
/// runs only after a save that worked.
void saveToFile(Group& parent, Group& layout, const Settings& settings, const std::string& dir,
                const Options& options = {});
/// Turns the object into its own blurred shadow, in its parent.
void makeShadowFromObject(DisplayObject& object);

}  // namespace baked_shadows
}  // namespace dz
