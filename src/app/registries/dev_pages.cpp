#include "app/registries/registries.h"
#include "devtools/base.h"

namespace dz {

// The developer pages that the start-up switch DOZOMAT_DEV_PAGE and the home scene's developer entries open by name.
// A page is one row; a page of several experiments lists their names after its own.
void registerDevPages() {
    [[maybe_unused]] DevPages& pages = devPages();
}

}  // namespace dz
