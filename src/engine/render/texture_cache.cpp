/*
 * Keeps one shared texture for each directory and path, and uses the pointer's use count to tell
 * whether anything else holds it: a count of 1 means the map alone. `load` fills the map and
 * stamps the time of use. A callback in the Completions phase sweeps out what has been idle too
 * long and carries out a release asked for by `releaseUnusedSoon`.
 */
#include "engine/render/texture_cache.h"

#include "engine/engine.h"
#include "engine/platform/read_file.h"

namespace dz {
namespace {

constexpr Millis LINGER_TIME = 10s;

}  // namespace

TextureCache& textures() {
    return engine().service<TextureCache>();
}

TextureCache::TextureCache()
    : sweeping_(engine().onPhase(Phase::Completions).connect([this] {
          // By then the frame that removed what showed them has ended, whether they went in a frame or between two.
          if (releasingAfter_ && engine().frame() >= *releasingAfter_ + 2) {
              releasingAfter_.reset();
              releaseUnused();
          }
          if (engine().frame() % FRAMES_PER_SECOND == 0) sweep();
      })) {}

TextureRef TextureCache::load(const std::string& path, Directory directory) {
    auto known = entries_.find({directory, path});
    // Resources never change. Other files are told apart by content, since two writes can share a time stamp.
    if (known == entries_.end() || directory != Directory::Resource) {
        auto bytes = read(path, directory);
        // Returning here, or when the new bytes are no picture, leaves an older entry in place.
        if (!bytes) return nullptr;
        // Taken before the bytes are moved into the texture.
        const std::size_t contentHash = std::hash<std::string>()(*bytes);
        if (known == entries_.end() || known->second.contentHash != contentHash) {
            TextureRef texture = Texture::fromBytes(std::move(*bytes), path);
            if (!texture) return nullptr;
            // Replacing the entry drops only the cache's hold: whatever shows the old texture
            // keeps it alive.
            known = entries_.insert_or_assign({directory, path}, Entry{std::move(texture), contentHash}).first;
        }
    }
    known->second.lastUsed = engine().now();
    return known->second.texture;
}

TextureRef TextureCache::require(const std::string& path, Directory directory) {
    TextureRef texture = load(path, directory);
    // Qualified, since the plain name would find this member function instead.
    dz::require(texture, "cannot load the picture {}", path);
    return texture;
}

void TextureCache::setResourceReader(Reader reader) {
    resourceReader_ = std::move(reader);
    // Resources are not read again once cached, so those from the former reader have to go.
    std::erase_if(entries_, [](const auto& item) { return item.first.first == Directory::Resource; });
}

bool TextureCache::release(const std::string& path, Directory directory) {
    return entries_.erase({directory, path}) > 0;
}

void TextureCache::releaseUnused() {
    std::erase_if(entries_, [](const auto& item) { return item.second.texture.use_count() == 1; });
}

void TextureCache::releaseUnusedSoon() {
    // Called in frame 100, it frees in frame 102. Another call before then starts the wait again:
    // one in frame 101 puts it off to 103.
    releasingAfter_ = engine().frame();
}

int TextureCache::usedCount() const {
    return static_cast<int>(used().size());
}

double TextureCache::pixelBytes() const {
    double pixels = 0;
    for (const auto& [key, entry] : entries_) pixels += entry.texture->size().x * entry.texture->size().y;
    return pixels * sizeof(Pixel);
}

std::vector<TextureRef> TextureCache::used() const {
    std::vector<TextureRef> held;
    for (const auto& [key, entry] : entries_) {
        if (entry.texture.use_count() > 1) held.push_back(entry.texture);
    }
    return held;
}

std::optional<std::string> TextureCache::read(const std::string& path, Directory directory) const {
    if (directory == Directory::Resource && resourceReader_) return resourceReader_(path);
    return readFile(engine().directories().resolve(path, directory));
}

void TextureCache::sweep() {
    const Millis now = engine().now();
    for (auto& [key, entry] : entries_) {
        if (entry.texture.use_count() > 1) entry.lastUsed = now;
    }
    // The time runs from the last load or the last sweep that found the texture held. One stamped
    // at 20 s survives a sweep at exactly 30 s and goes at the next.
    std::erase_if(entries_, [now](const auto& item) { return now - item.second.lastUsed > LINGER_TIME; });
}

}  // namespace dz
