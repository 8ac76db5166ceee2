#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "service_stub/endpoints.h"

namespace dz {

/// A stand-in for the web service and the web site, on loopback and on threads of its own. It can be told to be slow
/// or hostile; a path is named by its end, such as "/newest".
class ServiceStub {
public:
    /// Port 0 takes any free one; the address is one of loopback's. Throws when it cannot listen.
    explicit ServiceStub(int port = 0, const std::string& address = "127.0.0.1");
    ~ServiceStub();

    /// Ends with "/".
    std::string url() const;

    void addWork(stub::Work work);
    /// Shares the vehicle in a folder on the disk.
    void addWork(const std::filesystem::path& folder);
    std::vector<stub::Work> works() const;
    /// The developers' course sets, by name: each file by the name it was uploaded as.
    std::map<std::string, stub::Table> courseSets() const;
    void setCourseSet(const std::string& name, stub::Table files);
    /// Those that have arrived, oldest first.
    std::vector<stub::Request> requests(std::string_view path = {}) const;

    /// From now on gives this reply in place of the right one; with none, the right one again.
    void answer(const std::string& path, std::optional<stub::Reply> reply);
    /// Keeps the replies back until `release`.
    void hold(std::string path);
    void release();

private:
    struct Server;
    std::unique_ptr<Server> server_;
};

}  // namespace dz
