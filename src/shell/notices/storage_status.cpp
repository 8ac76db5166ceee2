/*
 * Puts the storage notice before the caller's next step when get reports too little free space; an
 * unknown amount counts as enough.
 */
#include "shell/notices/storage_status.h"

#include "config/platform.h"
#include "engine/engine.h"
#include "shell/notices/notices.h"

namespace dz::storage_status {
namespace {

constexpr std::int64_t MEGABYTE = 1 << 20;
constexpr std::int64_t LOW_MEGABYTES = 200;

}  // namespace

std::optional<std::int64_t> get() {
    if (pf().isSimulator() || !(pf().isAndroid() || pf().isIos())) return std::nullopt;
    const auto bytes = engine().freeSpace();
    return bytes ? std::optional(*bytes / MEGABYTE) : std::nullopt;
}

void check(const Owner& owner, Callback next) {
    check2(owner, next, next);
}

void check2(const Owner& owner, Callback afterNotice, Callback otherwise) {
    // Whole megabytes are compared: 210,763,775 bytes divide to 200 and bring the notice, one byte
    // more gives 201 and does not.
    if (const auto freeSpace = get(); freeSpace && *freeSpace <= LOW_MEGABYTES) {
        native_alert::showAlert(owner, storageHint(), std::move(afterNotice));
    } else if (otherwise) {
        otherwise();
    }
}

}  // namespace dz::storage_status
