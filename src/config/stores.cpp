/*
 * Finds the build's store in a fixed table and answers from that row. Nothing is cached: each
 * query reads the build settings and searches again, so a settings change shows at the next call.
 */
#include "config/stores.h"

#include <algorithm>
#include <string_view>

#include "config/build_settings.h"
#include "engine/core/error.h"

namespace dz {
namespace {

struct Store {
    // Matched exactly against the build's appstore setting, case included.
    std::string_view id;
    bool needsConsent = false;
    bool needsComplaintEntry = false;
};

// A flag left out of a row is false, so "steam" needs neither consent nor a complaint entry.
constexpr Store STORES[] = {
    {.id = "huawei_ohos", .needsConsent = true, .needsComplaintEntry = true},
    {.id = "onestore"},
    {.id = "egame", .needsConsent = true},
    {.id = "xunfei", .needsConsent = true},
    {.id = "yxp", .needsConsent = true},
    {.id = "bbk", .needsConsent = true},
    {.id = "honor", .needsConsent = true},
    {.id = "jdf", .needsConsent = true},
    {.id = "apple_ios"},
    {.id = "apple_macos"},
    {.id = "google"},
    {.id = "vivo", .needsConsent = true},
    {.id = "oppo", .needsConsent = true},
    {.id = "tencent", .needsConsent = true},
    {.id = "huawei", .needsConsent = true, .needsComplaintEntry = true},
    {.id = "xiaomi", .needsConsent = true},
    {.id = "samsung", .needsConsent = true},
    {.id = "win32"},
    {.id = "steam"},
    {.id = "ohos"},
    {.id = "amazon"},
    {.id = "legend", .needsConsent = true},
    {.id = "vesu", .needsConsent = true},
    {.id = "gdsa"},
    {.id = "xy", .needsConsent = true},
};

const Store& targetStore() {
    const std::string& id = buildSettings().appstore;
    const Store* store = std::ranges::find(STORES, id, &Store::id);
    // This must come before the dereference below, because the end of the table is not a row.
    require(store != std::end(STORES), "getTargetStore() return {}", id);
    return *store;
}

}  // namespace

std::string getTargetStore() {
    return std::string(targetStore().id);
}

std::string getPaymentType() {
    const std::string& type = buildSettings().paymentType;
    // A type that is set is returned without a table lookup, so an unknown store throws here only
    // when the type is empty.
    return type.empty() ? getTargetStore() : type;
}

bool checkIfNeedsAgreementAndPrivacyPopup() {
    return targetStore().needsConsent;
}

bool checkIfNeedsComplaintEntry() {
    return targetStore().needsComplaintEntry;
}

}  // namespace dz
