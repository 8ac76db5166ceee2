#pragma once

#include "config/language_helper.h"

namespace dz {

/// What the online gallery's failure tip says when the service cannot be reached or its answer cannot be read, in every
/// language of the notices.
TextTable galleryUnreachable();

}  // namespace dz
