#include "engine/geometry/outline_tracer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dz::geometry {
namespace {

constexpr std::uint8_t OPAQUE_FROM = 128;
/// The share of its area that an outline may gain or lose by being simplified.
constexpr double MAX_AREA_CHANGE = 0.08;
/// Below this, simplifying no longer smooths the pixels' stairs.
constexpr double FINEST_TOLERANCE = 0.5;

/// The largest set of opaque pixels that hang together by their sides, on a grid with an empty border.
class Blob {
public:
    explicit Blob(const AlphaView& alpha) : pitch_(alpha.width + 2), labels_(size_t(pitch_) * (alpha.height + 2)) {
        for (int y = 0; y < alpha.height; ++y) {
            for (int x = 0; x < alpha.width; ++x) {
                if (alpha.at(x, y) >= OPAQUE_FROM) labels_[(y + 1) * pitch_ + x + 1] = UNLABELLED;
            }
        }
        int largest = 0;
        for (int cell = 0; cell < int(labels_.size()); ++cell) {
            if (labels_[cell] != UNLABELLED) continue;
            const int size = flood(cell);
            if (size <= largest) continue;
            largest = size;
            first_ = cell;
        }
    }

    /// Walks the cracks between pixels with the blob on the right hand, noting each corner.
    Ring outline() const {
        if (first_ == CLEAR) return {};
        // A grid point is named by the pixel below and to the right of it. By heading: east, south, west, north.
        const std::array step{1, pitch_, -1, -pitch_};
        const std::array aheadLeft{-pitch_, 0, -1, -pitch_ - 1};
        const std::array aheadRight{0, -1, -pitch_ - 1, -pitch_};

        Ring ring;
        int point = first_;
        int heading = 0;
        do {
            point += step[heading];
            const bool turnsLeft = labels_[point + aheadLeft[heading]] == first_;
            if (!turnsLeft && labels_[point + aheadRight[heading]] == first_) continue;
            heading = (heading + (turnsLeft ? 3 : 1)) % 4;
            ring.push_back({double(point % pitch_ - 1), double(point / pitch_ - 1)});
        } while (point != first_);
        return ring;
    }

private:
    static constexpr int CLEAR = 0;
    static constexpr int UNLABELLED = -1;

    /// Labels a blob with its first cell and returns its size.
    int flood(int start) {
        int size = 0;
        labels_[start] = start;
        for (std::vector<int> pending{start}; !pending.empty(); ++size) {
            const int cell = pending.back();
            pending.pop_back();
            for (const int neighbour : {cell - pitch_, cell + pitch_, cell - 1, cell + 1}) {
                if (labels_[neighbour] != UNLABELLED) continue;
                labels_[neighbour] = start;
                pending.push_back(neighbour);
            }
        }
        return size;
    }

    int pitch_;
    std::vector<int> labels_;
    int first_ = CLEAR;
};

bool touchesItself(const Ring& ring) {
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vec2 from = ring[i];
        const Vec2 to = ring[(i + 1) % ring.size()];
        const auto liesOnEdge = [&](Vec2 point) {
            return turn(from, to, point) == 0 && (point - from).dot(point - to) < 0;
        };
        if (std::ranges::any_of(ring, liesOnEdge)) return true;
    }
    return false;
}

}  // namespace

Ring traceOutline(const AlphaView& alpha, double coarseness) {
    if (alpha.width <= 0 || alpha.height <= 0) return {};
    const Ring exact = Blob(alpha).outline();
    const double exactArea = signedArea(exact);
    const double coarsest = std::min<double>(coarseness, std::max(alpha.width, alpha.height));
    for (double tolerance = coarsest; tolerance >= FINEST_TOLERANCE; tolerance /= 2) {
        Ring ring = simplify(exact, tolerance);
        const bool keepsShape = std::abs(signedArea(ring) - exactArea) <= exactArea * MAX_AREA_CHANGE;
        if (keepsShape && !crossesItself(ring) && !touchesItself(ring)) return ring;
    }
    return exact;
}

}  // namespace dz::geometry
