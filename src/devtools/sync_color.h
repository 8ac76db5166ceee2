#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "devtools/base.h"
#include "foundation/json/json.h"

namespace dz {

struct BrickColor;

/// Writes the brick colour table anew from the editor's colour list: the categories that are derived from it are
/// generated, four others are kept as the current table has them. The table goes into the documents and then over the
/// one in the resources, so that the next run reads it. A desktop tool: an archived build does not read that file.
class SyncColor final : public TestBase {
public:
    using Categories = std::vector<std::pair<std::string, std::vector<std::string>>>;

    /// Copies into that resource folder; by default the app's.
    explicit SyncColor(std::optional<std::filesystem::path> resources = {});

    /// Each category's colour entries in the order of its names; `color2` is the "main" colour, where asked for in
    /// categories of another variant.
    static Json genColorInfo(const Categories& categories, const std::map<std::string, std::string>& variants,
                             const std::map<std::string, const BrickColor*>& colours, bool withColor2);
    /// "#ffb310" as {r 255, g 179, b 16}; blanks and "#" are dropped and a short text is filled up with "F".
    static Json colorFromHex(std::string_view text);
    /// Copies the documents' file over "assets/<fileName>" of the resources; false, and a log line, when it fails.
    bool sync(const std::string& fileName) const;

    static constexpr std::string_view TABLE = "block_colors_info.json";

private:
    void init(const std::optional<DevPageOptions>& options) override;

    std::filesystem::path resources_;
};

}  // namespace dz
