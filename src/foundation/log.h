#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace dz {

class Json;

struct LogOptions {
    std::string name;
    bool debugMode = true;
};

/// Writes one console line a message: "[DEBUG][name]message", as valid UTF-8 (`validUtf8`). The app's own is
/// `logger()`; a module that wants its name on its lines, or its own debug switch, keeps another.
class Log {
public:
    using Caller = std::source_location;
    using Console = std::function<void(const std::string& line)>;

    explicit Log(LogOptions options = {}) : name_(std::move(options.name)), debugMode_(options.debugMode) {}

    void info(std::string_view message, Caller caller = Caller::current()) const;
    void error(std::string_view message, Caller caller = Caller::current()) const;
    // These two write in debug mode only.
    void debug(std::string_view message, Caller caller = Caller::current()) const;
    void dump(std::string_view prefix, const Json& value, Caller caller = Caller::current()) const;
    // And these two only in the desktop simulator.
    void D(std::string_view message, Caller caller = Caller::current()) const;
    void DUMP(std::string_view prefix, const Json& value, Caller caller = Caller::current()) const;

    bool debugMode() const { return debugMode_; }
    void setDebugMode(bool debugMode) { debugMode_ = debugMode; }
    /// Adds the caller's source file to each line.
    void setShowPath(bool showPath) { showPath_ = showPath; }
    /// Sends this log's lines elsewhere than to the standard output.
    void setConsole(Console console) { console_ = std::move(console); }

private:
    void write(std::string_view level, std::string_view message, const Caller& caller) const;

    std::string name_;
    bool debugMode_;
    bool showPath_ = false;
    Console console_;
};

Log& logger();

}  // namespace dz
