#pragma once

#include <string>

#include "engine/core/random.h"
#include "foundation/json/json.h"

namespace dz {

/// Damages sound input in ways that a reader's author may not have thought of.
class Mutator {
public:
    explicit Mutator(Random& random) : random_(random) {}

    /// Flips, repeats and drops bytes, or cuts them short.
    std::string bytes(std::string sound);
    /// Mostly changes a few values and stays JSON, so as to get past the parser.
    std::string json(const std::string& sound);

    /// Texts that mean something to the reader, to be put in place of others.
    std::vector<std::string> words;

private:
    void change(Json& value, const Json& other);
    void changeTable(Json& table);
    Json oddNumber(double sound);
    Json oddText(const std::string& sound);

    Random& random_;
};

}  // namespace dz
