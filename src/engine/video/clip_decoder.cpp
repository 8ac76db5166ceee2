/*
 * Decodes a video clip held in memory with FFmpeg's libraries. The demuxer reads and seeks through
 * callbacks over the shared bytes, its packets feed the codec, and a decoded frame can be
 * converted to NV12 planes of one fixed size. Opening builds this chain step by step and may stop
 * half way, leaving what it made for closing to free. A picture must be decoded before it can be
 * converted, and a rewind rebuilds the whole chain.
 */
#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>

#include "engine/video/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace dz {
namespace {

constexpr int MAX_SIDE = 4096;
constexpr int READ_BUFFER_BYTES = 32 * 1024;
/// A damaged clip can hold packets that never make a picture; after this many the rest counts as damaged.
constexpr int MAX_PACKETS_PER_PICTURE = 256;
/// For a clip that does not say its rate.
constexpr Millis USUAL_INTERVAL{40};
constexpr Millis SHORTEST_INTERVAL{1};
constexpr Millis LONGEST_INTERVAL{1000};

/// The clip's bytes as the demuxer reads them.
struct Reader {
    std::shared_ptr<const std::string> bytes;
    std::int64_t position = 0;

    std::int64_t size() const { return static_cast<std::int64_t>(bytes->size()); }
};

int readBytes(void* opaque, std::uint8_t* buffer, int wanted) {
    Reader& reader = *static_cast<Reader*>(opaque);
    // seekBytes keeps the position within 0..size, so the upper bound is not negative. With 100
    // bytes left, a wish for 32768 gives 100.
    const std::int64_t count = std::clamp<std::int64_t>(wanted, 0, reader.size() - reader.position);
    // The library expects this code at the end, not a count of 0.
    if (count == 0) return AVERROR_EOF;
    std::memcpy(buffer, reader.bytes->data() + reader.position, static_cast<size_t>(count));
    reader.position += count;
    return static_cast<int>(count);
}

std::int64_t seekBytes(void* opaque, std::int64_t offset, int whence) {
    Reader& reader = *static_cast<Reader*>(opaque);
    // The flag may be mixed into `whence` and would spoil the comparisons below.
    whence &= ~AVSEEK_FORCE;
    if (whence == AVSEEK_SIZE) return reader.size();
    const std::int64_t base = whence == SEEK_CUR ? reader.position : whence == SEEK_END ? reader.size() : 0;
    if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return AVERROR(EINVAL);
    const std::int64_t target = base + offset;
    // The very end is allowed, and a read there reports the end. In 1000 bytes, an offset of -100
    // from the end leads to 900.
    if (target < 0 || target > reader.size()) return AVERROR(EINVAL);
    reader.position = target;
    return target;
}

/// Decodes every picture of one video stream, handing over only those that are shown. Each picture is due one frame
/// interval after the one before it, whatever the clip's time stamps say, so damaged stamps cannot stall it.
class ClipDecoder : public VideoDecoder {
public:
    explicit ClipDecoder(std::shared_ptr<const std::string> bytes) { reader_.bytes = std::move(bytes); }
    // The I/O context holds the address of reader_ and the raw pointers are owned here, so a copy
    // would point into another decoder and free twice.
    ClipDecoder(const ClipDecoder&) = delete;
    ClipDecoder& operator=(const ClipDecoder&) = delete;
    ~ClipDecoder() override { close(); }

    bool open();

    PixelSize size() const override { return size_; }
    Millis frameInterval() const override { return interval_; }
    std::optional<Millis> decode() override;
    void convert(YuvPicture& picture) override;
    // Starts afresh instead of seeking, which also clears the codec's state and sets the due times
    // back to 0.
    bool rewind() override {
        close();
        return open();
    }

private:
    bool openCodec();
    void close();

    Reader reader_;
    AVIOContext* io_ = nullptr;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    int stream_ = -1;
    PixelSize size_;
    Millis interval_ = USUAL_INTERVAL;
    int decoded_ = 0;
    bool hasPicture_ = false;
    // The packets have run out, and the codec is giving up the pictures that it still holds.
    bool isDraining_ = false;
};

// Needs the pointers empty, as they are at construction or after close. A failure returns at once,
// and the next close frees what was made.
bool ClipDecoder::open() {
    reader_.position = 0;
    decoded_ = 0;
    hasPicture_ = isDraining_ = false;
    auto* buffer = static_cast<unsigned char*>(av_malloc(READ_BUFFER_BYTES));
    if (!buffer) return false;
    // The context now holds the buffer, and the library may replace it, so close frees io_->buffer
    // and not this pointer.
    io_ = avio_alloc_context(buffer, READ_BUFFER_BYTES, 0, &reader_, readBytes, nullptr, seekBytes);
    if (!io_) {
        av_free(buffer);
        return false;
    }
    format_ = avformat_alloc_context();
    if (!format_) return false;
    format_->pb = io_;
    // Makes the library leave io_ alone when the input is closed; close frees it.
    format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    // On failure this frees the context and empties the pointer.
    if (avformat_open_input(&format_, nullptr, nullptr, nullptr) < 0) return false;
    if (avformat_find_stream_info(format_, nullptr) < 0) return false;
    return openCodec();
}

bool ClipDecoder::openCodec() {
    const AVCodec* codec = nullptr;
    stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (stream_ < 0 || !codec) return false;
    const AVStream& stream = *format_->streams[stream_];
    codec_ = avcodec_alloc_context3(codec);
    if (!codec_ || avcodec_parameters_to_context(codec_, stream.codecpar) < 0) return false;
    codec_->thread_count = 1;
    if (avcodec_open2(codec_, codec, nullptr) < 0) return false;

    const PixelSize size{codec_->width, codec_->height};
    if (size.width <= 0 || size.height <= 0 || size.width > MAX_SIDE || size.height > MAX_SIDE) return false;
    // A rewound clip keeps the size it was opened with.
    if (size_ == PixelSize{}) size_ = size;
    // The average rate is preferred. 30000/1001 gives 1000 * 1001 / 30000, about 33.37 ms; without
    // a usable rate the interval stays as it was.
    const AVRational rate = stream.avg_frame_rate.num > 0 ? stream.avg_frame_rate : stream.r_frame_rate;
    if (rate.num > 0 && rate.den > 0) {
        interval_ = std::clamp(Millis{1000.0 * rate.den / rate.num}, SHORTEST_INTERVAL, LONGEST_INTERVAL);
    }
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    return frame_ && packet_;
}

void ClipDecoder::close() {
    // This call does not clear the pointer as the ones below do, hence the exchange. All of them
    // accept null, so a second close does nothing.
    sws_freeContext(std::exchange(scaler_, nullptr));
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
    if (io_) {
        // Freeing the context does not free its buffer.
        av_freep(&io_->buffer);
        avio_context_free(&io_);
    }
    hasPicture_ = false;
}

std::optional<Millis> ClipDecoder::decode() {
    if (!codec_) return std::nullopt;
    for (int packets = 0; packets <= MAX_PACKETS_PER_PICTURE;) {
        // Asked before reading on, since one packet may give several pictures or none.
        const int received = avcodec_receive_frame(codec_, frame_);
        if (received == 0) {
            hasPicture_ = true;
            // Multiplied, not summed, so rounding does not pile up: at 40 ms the first picture is
            // due at 0 and the third at 80.
            return interval_ * static_cast<double>(decoded_++);
        }
        if (received != AVERROR(EAGAIN) || isDraining_) break;
        if (av_read_frame(format_, packet_) < 0) {
            isDraining_ = true;
            // A null packet tells the codec to hand over the pictures that it held back.
            avcodec_send_packet(codec_, nullptr);
            continue;
        }
        // Packets of other streams, such as sound, count as well.
        ++packets;
        // A packet that the codec refuses is skipped, as a player would.
        if (packet_->stream_index == stream_) avcodec_send_packet(codec_, packet_);
        // Each packet read holds a reference that has to be released, whether it was used or not.
        av_packet_unref(packet_);
    }
    hasPicture_ = false;
    return std::nullopt;
}

void ClipDecoder::convert(YuvPicture& picture) {
    // hasPicture_ is tested first because frame_ is null after a close. The frame's own size may
    // differ from size_, and is scaled to it.
    if (!hasPicture_ || picture.size() != size_ || frame_->width <= 0 || frame_->height <= 0) return;
    // The library copies the brightness and interleaves the colour planes, scaling or converting any other form.
    scaler_ = sws_getCachedContext(scaler_, frame_->width, frame_->height, static_cast<AVPixelFormat>(frame_->format),
                                   size_.width, size_.height, AV_PIX_FMT_NV12, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) return;
    std::uint8_t* const planes[] = {picture.y(0), picture.uv(0)};
    // Rows are packed without padding. A colour row interleaves two bytes for each sample, so a
    // chroma width of 320 takes 640.
    const int strides[] = {size_.width, 2 * picture.chromaSize().width};
    sws_scale(scaler_, frame_->data, frame_->linesize, 0, frame_->height, planes, strides);
}

}  // namespace

std::unique_ptr<VideoDecoder> openClip(std::shared_ptr<const std::string> bytes) {
    static std::once_flag quiet;
    // The level holds for the whole process, so setting it once is enough.
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
    if (!bytes || bytes->empty()) return nullptr;
    auto decoder = std::make_unique<ClipDecoder>(std::move(bytes));
    if (!decoder->open()) return nullptr;
    return decoder;
}

}  // namespace dz
