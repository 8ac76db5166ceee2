/*
 * Keeps the table of developer pages and owns the pages opened from it. A request is split at its
 * first colon into a row name and an experiment, checked against the table, and passed to the
 * row's factory; the resulting page stays in open_ until it calls release. Ownership then moves to
 * the engine, which frees it later.
 */
#include "shell/dev_pages.h"

#include <fmt/format.h>

#include <cstdlib>

#include "config/app_config.h"
#include "engine/core/error.h"
#include "engine/engine.h"

namespace dz {
namespace {

constexpr char EXPERIMENT_MARK = ':';

// A row "a" with the experiments x and y is listed as "a, a:x, a:y".
std::string knownRequests(const std::vector<DevPages::Row>& rows) {
    std::vector<std::string> names;
    for (const DevPages::Row& row : rows) {
        names.push_back(row.name);
        for (const std::string& experiment : row.experiments) names.push_back(row.name + EXPERIMENT_MARK + experiment);
    }
    return names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

// A replaced row moves to the end of the table. Pointers from find do not outlast this call.
void DevPages::add(Row row) {
    std::erase_if(rows_, [&](const Row& old) { return old.name == row.name; });
    rows_.push_back(std::move(row));
}

const DevPages::Row* DevPages::find(std::string_view name) const {
    const auto row = std::ranges::find(rows_, name, &Row::name);
    return row == rows_.end() ? nullptr : &*row;
}

std::optional<std::string> DevPages::refusal(std::string_view request) const {
    const size_t mark = request.find(EXPERIMENT_MARK);
    // Without a colon the mark is npos and substr takes the whole request. "a:b:c" asks for the
    // experiment "b:c" of "a".
    const std::string_view name = request.substr(0, mark);
    const Row* row = find(name);
    // A page of several experiments opened without one chooses its own.
    const bool isKnown =
        row && (mark == std::string_view::npos || std::ranges::count(row->experiments, request.substr(mark + 1)) > 0);
    if (isKnown) return std::nullopt;
    return fmt::format("there is no developer page \"{}\"; known: {}", request, knownRequests(rows_));
}

DevPage& DevPages::open(std::string_view request) {
    const std::optional<std::string> refused = refusal(request);
    require(!refused, "{}", refused.value_or(""));
    const size_t mark = request.find(EXPERIMENT_MARK);
    if (mark == std::string_view::npos) return open(request, std::nullopt);
    return open(request.substr(0, mark), DevPageOptions{std::string(request.substr(mark + 1))});
}

// Checks the name but not the experiment, which the request form has already checked through
// refusal.
DevPage& DevPages::open(std::string_view name, const std::optional<DevPageOptions>& options) {
    const Row* row = find(name);
    require(row, "there is no developer page \"{}\"; known: {}", name, knownRequests(rows_));
    std::erase_if(open_, [](const std::unique_ptr<DevPage>& page) { return !page; });
    open_.push_back(row->make(options));
    // The reference stays good when open_ grows, since the vector moves the pointers and not the
    // pages.
    return *open_.back();
}

std::vector<DevPage*> DevPages::openPages() const {
    std::vector<DevPage*> pages;
    for (const auto& page : open_) {
        if (page && page->isAlive()) pages.push_back(page.get());
    }
    return pages;
}

// The page is still running its own removal when it calls this, so it is handed to the engine and
// not destroyed here. A page that is no longer held is ignored, so a second call does nothing.
void DevPages::release(DevPage& page) {
    const auto held = std::ranges::find_if(open_, [&](const auto& open) { return open.get() == &page; });
    if (held == open_.end()) return;
    engine().retire(std::move(*held));
    open_.erase(held);
}

DevPages& devPages() {
    return engine().service<DevPages>();
}

bool isDeveloperBuild() {
    return appConfig().debug || appConfig().testMode;
}

std::string devPageSwitch() {
    // getenv gives null for an unset variable, from which a string must not be built. Unset and
    // set to nothing look the same to the caller.
    const char* request = std::getenv("DOZOMAT_DEV_PAGE");
    return request ? request : "";
}

}  // namespace dz
