#pragma once

#include <string>
#include <vector>

#include "level/plist/lh_helpers.h"

namespace dz {

class DisplayObject;

/// One fixture entry of a sprite's body: its name and id, and the body elements it made, so that a contact can be
/// traced back to the fixture that was hit.
class LHFixture {
public:
    /// The descriptions of one entry (polygons, else a box, else a circle) at the sprite's present scale, appended to
    /// `elements` too.
    static LHFixture fixtureWithDictionary(const LHDictionary& entry, const DisplayObject& sprite,
                                           std::vector<LHFixtureDescription>& elements);
    void removeSelf();

    std::string lhFixtureName;
    int lhFixtureID = 0;
    std::vector<LHFixtureDescription> fixtureShape;
    /// Positions, from 1, in the body's whole list of elements; set by the body builder.
    int kestroMinFixtureIdForThisObject = 1;
    int kestroMaxFixtureIdForThisObject = 1;
};

}  // namespace dz
