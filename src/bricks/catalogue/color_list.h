#pragma once

#include <array>
#include <string_view>

namespace dz {

/// One of the twelve colours of the pieces, as "#rrggbb" texts. The names are keys, not descriptions: "pink" is a
/// golden yellow and "purple" a deep blue.
struct BrickColor {
    /// Body colours by kind of piece. Pieces take theirs from the colour file, which is written from these.
    struct BodyColors {
        std::string_view main, baffle, wheel;
    };
    /// What a layer asks for with its `tcol` key.
    struct LineColors {
        std::string_view line_a, line_b, kou1, kou2;
    };

    std::string_view name;
    BodyColors selfColor;
    LineColors colors;
};

inline constexpr std::array<BrickColor, 12> COLOR_LIST = {{
    {"yellow", {"#ffb310", "#ffc03a", "#f9c922"}, {"#ffc03a", "#e8a005", "#f0a400", "#ffc03a"}},
    {"tangerine", {"#f76d02", "#ff7d18", "#ff801d"}, {"#ff7d18", "#dd6406", "#e26504", "#ff801d"}},
    {"green", {"#77af01", "#8ec023", "#8fc31f"}, {"#8ec023", "#73a901", "#6c9f00", "#81be01"}},
    {"dark_green", {"#005e15", "#139249", "#007130"}, {"#139249", "#006c2e", "#064f16", "#017d1d"}},
    {"red", {"#ee3e00", "#f4561f", "#f53002"}, {"#f4561f", "#d83800", "#d63f0a", "#ff4a12"}},
    {"dark_red", {"#92180b", "#ba2e1f", "#bc121a"}, {"#ba2e1f", "#8a0e01", "#7d0c00", "#a51e10"}},
    {"blue", {"#00a0e9", "#15aff5", "#2691e8"}, {"#15aff5", "#0094d8", "#0084c0", "#24bafe"}},
    {"purple", {"#0055bd", "#1167d1", "#4313bd"}, {"#1167d1", "#014497", "#014497", "#1167d1"}},
    {"pink", {"#fbc610", "#ffcd21", "#ffcd21"}, {"#ffd749", "#eeba05", "#eeba05", "#ffd749"}},
    {"white", {"#ececec", "#d8d8d8", "#ececec"}, {"#dedede", "#b1b1b1", "#c2c2c2", "#f7f7f7"}},
    {"grey", {"#7e7e7e", "#777777", "#7d7d7d"}, {"#969696", "#787878", "#626262", "#9a9a9a"}},
    {"black", {"#242424", "#404040", "#212222"}, {"#404040", "#1d1d1d", "#0a0a0a", "#474747"}},
}};

}  // namespace dz
