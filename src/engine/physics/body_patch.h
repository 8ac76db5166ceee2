#pragma once

#include <span>
#include <vector>

#include "engine/core/owner.h"
#include "engine/physics/fixture.h"

class b2Fixture;

namespace dz {

class Body;

/// Some fixtures of a large body, which can be exchanged without rebuilding the rest. They weigh nothing and count as
/// element 0.
class BodyPatch {
public:
    /// Takes the patch's earlier fixtures off the body and puts these on.
    void replace(Body& body, std::span<const Fixture> fixtures);
    /// False before the first `replace`, and once the body has been rebuilt.
    bool isOn(const Body& body) const;

private:
    /// Tells the body from a later one at the same address.
    LifeToken bodyLife_;
    std::vector<b2Fixture*> fixtures_;
};

/// Ends the body's contacts as a rebuild would; those that still hold begin again in the next step.
void restartContacts(Body& body);

}  // namespace dz
