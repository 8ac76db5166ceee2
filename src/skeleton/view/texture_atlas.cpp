/*
 * Reads an atlas text into pages and regions, cuts each page's picture into frames and draws
 * skeleton parts from them. parse only turns lines into data; load reads the file, builds a sheet
 * for each page and indexes the regions by name. createImage and createMesh look an attachment up
 * in that index, and setupImageFunctions installs both as a skeleton's part factories. The index
 * points into pages_, so pages and regions must not be added, dropped or reordered after load.
 */
#include "skeleton/view/texture_atlas.h"

#include <charconv>

#include "engine/core/error.h"
#include "engine/display/group.h"
#include "engine/display/rect_shape.h"
#include "foundation/display/paints.h"
#include "foundation/log.h"
#include "foundation/storage/file_util.h"
#include "skeleton/data/attachment.h"
#include "skeleton/view/skeleton_ext.h"

namespace dz {
namespace {

// Answers a view into the given text, which must outlive it. Trimming "\r" lets files with Windows
// line ends parse alike.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

/// The value of "word: value", or nothing for a line of another form.
std::optional<std::string_view> valueOf(std::string_view line) {
    line = trimmed(line);
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    // The word may hold letters only: "xy: 2, 3" gives "2, 3", while "size : 4" gives nothing
    // because of the blank before the colon.
    for (const char c : line.substr(0, colon)) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
    }
    return trimmed(line.substr(colon + 1));
}

/// Whole numbers with an optional sign, separated by a comma and an optional blank; exactly `count` of them.
std::optional<std::vector<int>> numbers(std::string_view line, std::size_t count) {
    const std::optional<std::string_view> value = valueOf(line);
    if (!value) return std::nullopt;
    std::vector<int> result;
    std::string_view rest = *value;
    while (true) {
        rest = trimmed(rest);
        // from_chars reads a minus sign but refuses a plus sign, so a leading plus is stepped
        // over.
        const char* start = rest.data() + (!rest.empty() && rest[0] == '+');
        int number = 0;
        const auto [end, error] = std::from_chars(start, rest.data() + rest.size(), number);
        // Also ends on a number too large for int, and on a trailing comma, after which nothing is
        // left to read.
        if (error != std::errc{}) return std::nullopt;
        result.push_back(number);
        rest = rest.substr(std::size_t(end - rest.data()));
        if (rest.empty()) break;
        if (rest[0] != ',') return std::nullopt;
        rest.remove_prefix(1);
    }
    return result.size() == count ? std::optional(result) : std::nullopt;
}

Vec2 pairOf(std::string_view line) {
    const auto values = numbers(line, 2);
    require(values.has_value(), "atlas: expected a pair in \"{}\"", line);
    return {double((*values)[0]), double((*values)[1])};
}

// Answers nothing where pairOf throws, because parse uses it to find out whether an optional line
// is there.
std::optional<std::array<int, 4>> quadrupleOf(std::string_view line) {
    const auto values = numbers(line, 4);
    if (!values) return std::nullopt;
    return std::array{(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
}

}  // namespace

std::vector<AtlasPage> TextureAtlas::parse(std::string_view text) {
    std::vector<std::string_view> lines;
    // With <=, a text that ends in a line break yields one more, empty line: "a\n" gives "a" and
    // "".
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::vector<AtlasPage> pages;
    std::size_t i = 0;
    // Past the last line this answers an empty one, so a region that is cut short fails in pairOf
    // with an error rather than reading out of range.
    const auto at = [&lines, &i]() -> std::string_view { return i < lines.size() ? lines[i] : std::string_view{}; };
    while (i < lines.size()) {
        if (trimmed(at()).empty()) {
            // A single empty line at the end of the text opens no page.
            if (++i >= lines.size()) break;
            AtlasPage page{.name = std::string(trimmed(at()))};
            ++i;
            // The line is used up only if it holds two numbers; otherwise it is left to be read as
            // the format.
            if (numbers(at(), 2)) page.size = pairOf(lines[i++]);
            page.format = std::string(valueOf(at()).value_or(""));
            ++i;
            const std::string_view filter = valueOf(at()).value_or("");
            // Without a comma the whole value becomes the first filter and the second stays empty.
            const auto comma = filter.rfind(',');
            page.filter = {std::string(trimmed(filter.substr(0, comma))),
                           comma == std::string_view::npos ? "" : std::string(trimmed(filter.substr(comma + 1)))};
            ++i;
            page.wrap = std::string(valueOf(at()).value_or(""));
            ++i;
            pages.push_back(std::move(page));
            continue;
        }
        require(!pages.empty(), "atlas: the region {} comes before any page", trimmed(at()));
        AtlasRegion region{.name = std::string(trimmed(at()))};
        ++i;
        region.rotate = valueOf(at()).value_or("") == "true";
        ++i;
        region.xy = pairOf(at());
        ++i;
        region.size = pairOf(at());
        ++i;
        // Four numbers here mean splits. An `orig` line has two, so it is refused and left for the
        // step below; pad is looked for only after splits.
        if ((region.splits = quadrupleOf(at()))) {
            ++i;
            if ((region.pad = quadrupleOf(at()))) ++i;
        }
        region.orig = pairOf(at());
        ++i;
        region.offset = pairOf(at());
        ++i;
        const auto index = numbers(at(), 1);
        require(index.has_value(), "atlas: expected an index for the region {}", region.name);
        region.index = (*index)[0];
        ++i;
        pages.back().regions.push_back(std::move(region));
    }
    return pages;
}

TextureAtlas TextureAtlas::load(const std::string& fileName, std::string folder, Directory directory) {
    // An empty folder becomes "/", and the leading slash is dropped again below, so "/" with
    // "crane.atlas" reads "crane.atlas".
    if (folder.empty() || folder.back() != '/') folder += '/';
    std::string path = folder + fileName;
    if (path.starts_with('/')) path.erase(0, 1);
    const std::optional<std::string> text = file_util::read(path, directory);
    if (!text) {
        std::string name = fileName;
        if (name.ends_with(".atlas")) name.resize(name.size() - 6);
        logger().info(fmt::format("Error: {}.atlas doesn't exist!", name));
        fail("the atlas {} cannot be read", path);
    }
    TextureAtlas atlas;
    atlas.pages_ = parse(*text);
    std::string pictures = folder;
    if (pictures.starts_with('/')) pictures.erase(0, 1);
    for (AtlasPage& page : atlas.pages_) {
        std::vector<Rect> frames;
        for (std::size_t k = 0; k < page.regions.size(); ++k) {
            const AtlasRegion& region = page.regions[k];
            // Points into the vectors' own storage, which moves along when the atlas is moved, so
            // the pointers hold. A copied atlas would still point into its source.
            atlas.regions_[region.name] = {int(k) + 1, &region, &page};
            // A rotated region lies on its side in the picture: one of 30 by 50 takes up a frame
            // of 50 by 30.
            const Vec2 size = region.rotate ? Vec2{region.size.y, region.size.x} : region.size;
            frames.push_back(Rect::at(region.xy, size));
        }
        TextureRef picture = loadPaint({pictures + page.name, directory});
        require(picture != nullptr, "the atlas page {} cannot be loaded", pictures + page.name);
        page.sheet = ImageSheet::create(std::move(picture), std::move(frames), page.size);
    }
    return atlas;
}

const TextureAtlas::Entry* TextureAtlas::find(std::string_view name) const {
    const auto found = regions_.find(name);
    return found == regions_.end() ? nullptr : &found->second;
}

DisplayObject& TextureAtlas::createImage(Group& parent, const RegionAttachment& attachment) const {
    auto& image = parent.add<RectShape>(attachment.size);
    if (const Entry* entry = find(attachment.name)) {
        // Entries count frames from 1, the sheet from 0.
        image.setFill(entry->page->sheet->frame(entry->frame - 1));
        if (entry->region->rotate) image.setFillRotation(90);
    }
    return image;
}

Mesh& TextureAtlas::createMesh(Group& parent, const Attachment& attachment, MeshData mesh) const {
    const Entry* entry = find(attachment.name);
    if (entry && entry->region->rotate) {
        // Must come before the mesh is moved into the shape. For example (0.25, 0.1) becomes (0.1,
        // 0.75); both parts are computed from the old pair before it is overwritten.
        for (Vec2& uv : mesh.uvs) uv = {uv.y, 1 - uv.x};
    }
    auto& shape = parent.add<Mesh>(std::move(mesh));
    shape.setPosition(shape.vertexOffset());
    if (entry) shape.setFill(entry->page->sheet->frame(entry->frame - 1));
    return shape;
}

void TextureAtlas::setupImageFunctions(SkeletonExt& skeleton) const {
    Group& group = skeleton.group();
    // Both factories keep the atlas's address and a reference to the group, so the atlas must not
    // be moved after this call, and the group must last as long as parts are made.
    skeleton.factory.createImage = [this, &group](const Slot&, const RegionAttachment& region) {
        return &createImage(group, region);
    };
    skeleton.factory.createMesh = [this, &group](const Attachment& attachment, MeshData mesh, const std::string&) {
        return &createMesh(group, attachment, std::move(mesh));
    };
}

}  // namespace dz
