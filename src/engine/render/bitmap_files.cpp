// The side of Bitmap that reads and writes PNG and JPEG.

#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <fstream>
#include <memory>

#include "engine/platform/read_file.h"
#include "engine/platform/unfinished_file.h"
#include "engine/render/bitmap.h"

namespace dz {
namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JPEG_SIGNATURE = "\xff\xd8";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// crc32_z takes a size_t length, so a long chunk is not cut short as it could be with crc32.
std::uint32_t checksum(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

// The first byte is the most significant: 01 2c gives 1 << 8 | 0x2c = 300. Callers check
// beforehand that the bytes are there, since substr would quietly take fewer.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(at, count)) value = value << 8 | byte;
    return value;
}

PixelSize sizeAt(std::string_view bytes, std::size_t widthAt, std::size_t heightAt, std::size_t count) {
    return {static_cast<int>(bigEndian(bytes, widthAt, count)), static_cast<int>(bigEndian(bytes, heightAt, count))};
}

/// A chunk is its length, its type, its data and the checksum of type and data.
std::optional<PixelSize> measurePng(std::string_view chunks) {
    constexpr std::size_t FRAMING = 12, HEADER_LENGTH = 13;
    std::optional<PixelSize> size;
    // At least the framing is present on each pass, so the subtraction below cannot wrap. For an
    // IHDR of 13 bytes the checksum stands at 21 and the next chunk at 25.
    while (chunks.size() >= FRAMING) {
        const std::size_t length = bigEndian(chunks, 0, 4);
        if (length > chunks.size() - FRAMING) break;
        if (checksum(chunks.substr(4, 4 + length)) != bigEndian(chunks, 8 + length, 4)) break;
        const std::string_view type = chunks.substr(4, 4);
        // Bytes after IEND are ignored. Without an accepted IHDR before it, the size is still
        // empty.
        if (type == "IEND") return size;
        if (type == "IHDR" && length == HEADER_LENGTH && !size) size = sizeAt(chunks, 8, 12, 4);
        chunks.remove_prefix(FRAMING + length);
    }
    // A damaged or cut-off file ends up here even when its header gave a size.
    return std::nullopt;
}

/// The bytes after the scan that begins them, which end where a marker other than a restart stands.
std::size_t scanLength(std::string_view data) {
    // Within a scan, 0xff 0x00 is a data byte and 0xd0 to 0xd7 are restarts, so both are passed
    // over. In 12 ff 00 34 ff d0 56 ff d9 the answer is 7, where the end-of-image marker begins.
    for (std::size_t at = 0; at + 1 < data.size(); ++at) {
        const auto next = static_cast<unsigned char>(data[at + 1]);
        if (data[at] == '\xff' && next != 0 && (next < 0xd0 || next > 0xd7)) return at;
    }
    return data.size();
}

/// A segment is 0xff, a marker and its length; the size stands in the start-of-frame segment. The file is whole when
/// its segments and scans follow one another up to the end-of-image marker, so this is seen without decoding it.
std::optional<PixelSize> measureJpeg(std::string_view segments) {
    // The two bytes of the length itself, one of precision, two of height and two of width.
    constexpr std::size_t FRAME_HEADER_LENGTH = 7;
    constexpr std::uint32_t END_OF_IMAGE = 0xd9, START_OF_SCAN = 0xda;
    std::optional<PixelSize> size;
    bool hasScan = false;
    while (segments.size() >= 2 && segments[0] == '\xff') {
        const std::uint32_t marker = bigEndian(segments, 1, 1);
        // Dropping one byte lets the next 0xff open the marker: ff ff da becomes ff da.
        if (marker == 0xff) {
            segments.remove_prefix(1);  // Fill.
            continue;
        }
        if (marker == END_OF_IMAGE) return hasScan ? size : std::nullopt;
        if (segments.size() < 4) break;
        const std::size_t length = bigEndian(segments, 2, 2);
        // The length counts its own two bytes but not the two of 0xff and marker, hence the 2 here
        // and in the step to the next segment.
        if (length < 2 || length > segments.size() - 2) break;
        // Other frame types are stepped over like any segment. They leave the size empty, so the
        // scan that follows ends the walk without a result.
        if (marker >= 0xc0 && marker <= 0xc2 && !size) {
            if (length < FRAME_HEADER_LENGTH) break;
            size = sizeAt(segments, 7, 5, 2);
        }
        segments.remove_prefix(2 + length);
        if (marker == START_OF_SCAN) {
            if (!size) break;
            hasScan = true;
            // What follows may be another table or scan, as in a progressive file, so the loop
            // goes on.
            segments.remove_prefix(scanLength(segments));
        }
    }
    return std::nullopt;
}

std::optional<Bitmap> decodePng(std::string_view bytes, PixelSize size) {
    Bitmap bitmap(size.width, size.height);
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> cleanUp(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    // The read below fills a buffer allocated for the measured size, so libpng has to agree on it
    // first.
    if (PixelSize(image.width, image.height) != size) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    // Makes libpng take 16-bit samples without colour information as sRGB rather than linear,
    // which would change their brightness.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // A row stride of 0 means tightly packed rows, which is how Bitmap lays them out.
    if (!png_image_finish_read(&image, nullptr, bitmap.data(), 0, nullptr)) return std::nullopt;
    return bitmap;
}

std::optional<Bitmap> decodeJpeg(std::string_view bytes, PixelSize size) {
    // SDL_TRUE has the loader close the stream. The bytes are not copied, so they must outlive
    // this call.
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                    SDL_FreeSurface);
    // The conversion reads the old surface before reset frees it, and a failed one leaves null for
    // the check below.
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface || PixelSize{surface->w, surface->h} != size) return std::nullopt;

    Bitmap bitmap(size.width, size.height);
    // Rows of four-byte pixels are never padded.
    std::copy_n(static_cast<const Pixel*>(surface->pixels), size.width * size.height, bitmap.data());
    return bitmap;
}

}  // namespace

std::optional<PixelSize> Bitmap::measure(std::string_view bytes) {
    std::optional<PixelSize> size;
    if (bytes.starts_with(PNG_SIGNATURE)) size = measurePng(bytes.substr(PNG_SIGNATURE.size()));
    if (bytes.starts_with(JPEG_SIGNATURE)) size = measureJpeg(bytes.substr(JPEG_SIGNATURE.size()));
    return size && isSane(*size) ? size : std::nullopt;
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    // Measuring first turns away broken files and absurd sizes before a decoder runs or memory for
    // the pixels is taken.
    const auto size = measure(bytes);
    if (!size) return std::nullopt;
    return bytes.starts_with(PNG_SIGNATURE) ? decodePng(bytes, *size) : decodeJpeg(bytes, *size);
}

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& file) {
    const auto bytes = readFile(file);
    return bytes ? decode(*bytes) : std::nullopt;
}

std::string Bitmap::encodePng() const {
    if (isEmpty()) return {};
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width_),
                    .height = static_cast<png_uint_32>(height_),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the compressed size, so one write is enough. The write then sets the
    // length to what was used.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    const auto buffer = std::make_unique_for_overwrite<char[]>(length);
    if (!png_image_write_to_memory(&image, buffer.get(), &length, 0, data(), 0, nullptr)) return {};
    return {buffer.get(), length};
}

bool Bitmap::savePng(const std::filesystem::path& file) const {
    const std::string bytes = encodePng();
    if (bytes.empty()) return false;
    const std::filesystem::path draft = unfinishedFileOf(file);
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes, so a full disk shows in the stream's state before the draft may replace the
    // file.
    out.close();

    std::error_code error;
    if (out) std::filesystem::rename(draft, file, error);
    if (out && !error) return true;
    // Reached when either the writing or the renaming failed. The target is untouched, and an
    // error in removing the draft is ignored.
    std::filesystem::remove(draft, error);
    return false;
}

}  // namespace dz
