/*
 * Turns each message into one line in write(), which every level ends in. Debug messages and dumps
 * stop early when debug mode is off. D and DUMP ask for the simulator first and then go through
 * debug and dump, so both conditions must hold.
 */
#include "foundation/log.h"

#include <fmt/format.h>

#include <cstdio>

#include "config/platform.h"
#include "engine/engine.h"
#include "foundation/json/json.h"
#include "foundation/text/utf8.h"

namespace dz {

void Log::info(std::string_view message, Caller caller) const {
    write("INFO", message, caller);
}

void Log::error(std::string_view message, Caller caller) const {
    write("ERROR", message, caller);
}

void Log::debug(std::string_view message, Caller caller) const {
    if (debugMode_) write("DEBUG", message, caller);
}

void Log::dump(std::string_view prefix, const Json& value, Caller caller) const {
    // The value is turned into text only after the test, so a silent log does not pay for it.
    if (debugMode_) write("DUMP", std::string(prefix) + value.dump(), caller);
}

void Log::D(std::string_view message, Caller caller) const {
    // The caller is handed on; the default argument would name this place instead.
    if (pf().isSimulator()) debug(message, caller);
}

void Log::DUMP(std::string_view prefix, const Json& value, Caller caller) const {
    if (pf().isSimulator()) dump(prefix, value, caller);
}

void Log::write(std::string_view level, std::string_view message, const Caller& caller) const {
    std::string line = fmt::format("[{}]", level);
    if (!name_.empty()) line += fmt::format("[{}]", name_);
    if (showPath_) line += fmt::format("[{}]", caller.file_name());
    // A reader of the log takes it for text, whatever it was given, such as the body of a stranger's answer.
    line += string_ext::validUtf8(message);
    if (console_) return console_(line);
    std::puts(line.c_str());
    // Flushed at once, so the line is not left in the buffer if the program dies.
    std::fflush(stdout);
}

Log& logger() {
    return engine().service<Log>();
}

}  // namespace dz
