#pragma once

#include "engine/core/ticket.h"
#include "level/trigger/triggers.h"

namespace dz {

class LevelContext;
class Vehicle;
struct CollisionEvent;

/// Makes the object count its contacts with the child's vehicle, for one of the four collision triggers.
void watchVehicleContacts(DisplayObject& object, Trigger trigger);

/// Fires the touched object's triggers: the first touch its first-contact lists, every later one its repeatable lists.
/// `listener` is the one on the vehicle that heard the event. Contacts that an ended listener had counted are dropped.
void onVehicleContact(LevelContext& ctx, const Vehicle& vehicle, const CollisionEvent& event, const Ticket& listener);

}  // namespace dz
