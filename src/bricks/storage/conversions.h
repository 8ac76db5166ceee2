#pragma once

#include <string>

#include "engine/core/ticket.h"

// Brings vehicles that today's editor did not write into the current form. Each is a save, on the given timers.
namespace dz {

class Json;
class TimerManager;
struct SavedVehicle;

/// Whether `oldToCurrent` rewrites the document before the vehicle is driven: its grid version is old.
bool needsConversion(const SavedVehicle& document);
/// Whether `oldToCurrent` can rewrite the document as one that builds: it has a piece that builds, and the pictures
/// that a save draws of it fit a texture and are a pixel or more a side. Builds the vehicle's pieces to tell, and takes
/// them away again.
bool canBeConverted(const SavedVehicle& document);

/// Rewrites the gallery vehicle `name` inside its folder when its grid version is old; it then becomes the newest.
/// For a current one `onDone` runs at once. One that cannot be read, or has no piece that builds, is left as it is,
/// and `onFail` runs at once.
void oldToCurrent(TimerManager& timerMgr, const std::string& name, Callback onDone, Callback onFail = {});

/// Stores a downloaded document, as `parseSavedVehicle` read it, as the new gallery vehicle `name`. `id` is its remote
/// id, a text or a number. For a document that is no sound vehicle nothing is written, and `onFail` runs at once.
void genDownloadData(TimerManager& timerMgr, const SavedVehicle& document, const Json& id, const std::string& name,
                     Callback onDone, Callback onFail);

}  // namespace dz
