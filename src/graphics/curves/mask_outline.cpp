/*
 * Turns a grid of solid and empty pixels into the corner points around one blob. A scan from the
 * top finds a solid pixel, and the walk starts at that pixel's top left corner. At each corner the
 * four pixels around it choose the next move, until the walk is back at its start.
 */
#include "graphics/curves/mask_outline.h"

namespace dz::mask_outline {

int Mask::at(int index) const {
    return index >= 1 && index <= int(values.size()) ? values[index - 1] : 0;
}

std::optional<Cell> firstNonTransparentPixelTopDown(const Mask& mask) {
    for (int row = 1; row <= mask.height; ++row) {
        for (int column = 1; column <= mask.width; ++column) {
            if (mask.at((row - 1) * mask.width + column) > 0) return Cell{column, row};
        }
    }
    return std::nullopt;
}

std::vector<double> Walker::blobOutlinePoints(const Mask& mask) {
    const std::optional<Cell> first = firstNonTransparentPixelTopDown(mask);
    return first ? walkPerimeter(mask, first->w, first->h) : std::vector<double>{};
}

Direction Walker::step(int index, const Mask& mask) {
    // The pixels weigh 1 upper left, 2 upper right, 4 lower left and 8 lower right, which makes a
    // case number only while values are 0 or 1. The walk keeps solid pixels on its left: code 8,
    // just the lower right one, goes down.
    const int code =
        mask.at(index - mask.width - 1) + 2 * mask.at(index - mask.width) + 4 * mask.at(index - 1) + 8 * mask.at(index);
    Direction next = Direction::None;
    switch (code) {
        case 1:
        case 5:
        case 13: next = Direction::Up; break;
        case 2:
        case 3:
        case 7: next = Direction::Right; break;
        case 4:
        case 12:
        case 14: next = Direction::Left; break;
        case 8:
        case 10:
        case 11: next = Direction::Down; break;
        // In codes 6 and 9 two solid pixels meet only at a corner. The walk stays with the one it
        // was following: arriving upwards at code 6, it turns left round the lower left pixel.
        case 6: next = previous_ == Direction::Up ? Direction::Left : Direction::Right; break;
        case 9: next = previous_ == Direction::Right ? Direction::Up : Direction::Down; break;
        default: break;
    }
    previous_ = next;
    return next;
}

std::vector<double> Walker::walkPerimeter(const Mask& mask, int startColumn, int startRow) {
    Mask padded{.values = std::vector<std::uint8_t>(std::size_t(mask.width + 2) * std::size_t(mask.height + 2)),
                .width = mask.width + 2,
                .height = mask.height + 2};
    for (int row = 0; row < mask.height; ++row) {
        for (int column = 0; column < mask.width; ++column) {
            padded.values[std::size_t((row + 1) * padded.width + column + 1)] =
                mask.values[std::size_t(row * mask.width + column)];
        }
    }
    // A perimeter passes each corner at most twice.
    const long most = 2L * (padded.width + 1) * (padded.height + 1);
    std::vector<double> outline;
    // The padding shifts positions by one, which the output undoes. A lone pixel at (1, 1) starts
    // here at (2, 2) and yields 1,2, 2,2, 2,1, 1,1.
    int x = startColumn + 1;
    int y = startRow + 1;
    for (long steps = 0; steps < most; ++steps) {
        switch (step((y - 1) * padded.width + x, padded)) {
            case Direction::Up: --y; break;
            case Direction::Left: --x; break;
            case Direction::Down: ++y; break;
            case Direction::Right: ++x; break;
            case Direction::None: return outline;
        }
        outline.insert(outline.end(), {double(x - 1), double(y - 1)});
        if (x == startColumn + 1 && y == startRow + 1) break;
    }
    return outline;
}

}  // namespace dz::mask_outline
