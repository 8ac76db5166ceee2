#pragma once

#include <algorithm>
#include <vector>

namespace dz {

/// The quickest of a case's repetitions, reported as "min" beside the median: on a shared machine it is the one that
/// the rest disturbed least.
inline double fastest(const std::vector<double>& times) {
    return times.empty() ? 0 : *std::min_element(times.begin(), times.end());
}

}  // namespace dz
