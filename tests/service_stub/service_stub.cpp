/*
 * Puts an HTTP server, on threads of its own, in front of the endpoints. A request is turned into
 * the stub's own type, recorded, perhaps held back, and answered by an override or else by the
 * endpoints; the reply is then turned into the library's. One mutex guards the record, the
 * overrides, the held path and the endpoints, so that the server's threads and the calling test
 * take turns.
 */
#include "service_stub/service_stub.h"

#include <httplib.h>

#include <condition_variable>
#include <thread>

#include "engine/core/error.h"
#include "engine/platform/read_file.h"
#include "foundation/text/string_ext.h"

namespace dz {
namespace {

stub::Request read(const httplib::Request& in) {
    stub::Request request{.method = in.method, .path = in.path, .body = in.body};
    // Lookups use lower-case names, however the client wrote them.
    for (const auto& [name, value] : in.headers) request.headers[string_ext::lower(name)] = value;
    request.fields.insert(in.params.begin(), in.params.end());
    return request;
}

void write(const stub::Reply& reply, httplib::Response& out) {
    out.status = reply.status;
    if (!reply.code.empty()) out.set_header("x-vesu-code", reply.code);
    for (const auto& [name, value] : reply.headers) out.set_header(name, value);
    if (!reply.isCutOff) return out.set_content(reply.body, reply.contentType);
    // The whole length is announced but half the body sent, and returning false breaks the
    // connection: of 10 promised bytes 5 arrive.
    out.set_content_provider(reply.body.size(), reply.contentType,
                             [body = reply.body](auto, auto, httplib::DataSink& sink) {
                                 sink.write(body.data(), body.size() / 2);
                                 return false;
                             });
}

}  // namespace

struct ServiceStub::Server {
    // The request is recorded before the wait, so a test can see one that is being held. Waiting
    // lets go of the mutex, so other requests go on meanwhile. The overrides are looked at after
    // the wait, so one that was set during it still applies.
    stub::Reply answer(const stub::Request& request) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        released.wait(lock, [&] { return !held || !request.path.ends_with(*held); });
        // Where several endings fit, the first in the map's order wins. An entry without a reply
        // has been switched off and is passed over.
        for (const auto& [path, reply] : overrides) {
            if (reply && request.path.ends_with(path)) return *reply;
        }
        return endpoints.answer(request);
    }

    std::mutex mutex;
    std::condition_variable released;
    stub::Endpoints endpoints;
    std::vector<stub::Request> requests;
    std::map<std::string, std::optional<stub::Reply>> overrides;
    std::optional<std::string> held;
    httplib::Server http;
    std::thread thread;
};

ServiceStub::ServiceStub(int port, const std::string& address) : server_(std::make_unique<Server>()) {
    httplib::Server& http = server_->http;
    const auto handler = [this](const httplib::Request& in, httplib::Response& out) {
        write(server_->answer(read(in)), out);
    };
    // An idle connection would keep the server from stopping.
    http.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
    // `bind_to_port` tells only whether it worked, so the given port is put in its place; a
    // failure becomes -1 either way.
    const int bound = port == 0 ? http.bind_to_any_port(address) : http.bind_to_port(address, port) ? port : -1;
    require(bound > 0, "cannot listen on {} port {}", address, port);
    // This comes before the thread starts, since the endpoints build links from it.
    server_->endpoints.base = fmt::format("http://{}:{}/", address, bound);
    server_->thread = std::thread([&http] { http.listen_after_bind(); });
    // Until then it could not be stopped.
    while (!http.is_running()) std::this_thread::yield();
}

// A handler still waiting in `answer` would keep the thread from ending, so the held requests are
// let go before the stop and the join.
ServiceStub::~ServiceStub() {
    release();
    server_->http.stop();
    server_->thread.join();
}

// It needs no lock: `base` is set before the server thread starts and is not changed here
// afterwards.
std::string ServiceStub::url() const {
    return server_->endpoints.base;
}

void ServiceStub::addWork(stub::Work work) {
    const std::lock_guard lock(server_->mutex);
    server_->endpoints.works.push_back(std::move(work));
}

// The files are read before the lock is taken. If one is missing this throws, and nothing is
// shared.
void ServiceStub::addWork(const std::filesystem::path& folder) {
    stub::Work work;
    for (const char* name : {"data.json", "thumb.png"}) {
        const auto bytes = readFile(folder / name);
        require(bytes, "{} has no {}", folder.string(), name);
        work.files[name] = *bytes;
    }
    addWork(std::move(work));
}

// The copy is made under the lock, so the caller can look at it while the server goes on.
std::vector<stub::Work> ServiceStub::works() const {
    const std::lock_guard lock(server_->mutex);
    return server_->endpoints.works;
}

std::map<std::string, stub::Table> ServiceStub::courseSets() const {
    const std::lock_guard lock(server_->mutex);
    return server_->endpoints.courseSets;
}

void ServiceStub::setCourseSet(const std::string& name, stub::Table files) {
    const std::lock_guard lock(server_->mutex);
    server_->endpoints.courseSets[name] = std::move(files);
}

std::vector<stub::Request> ServiceStub::requests(std::string_view path) const {
    const std::lock_guard lock(server_->mutex);
    std::vector<stub::Request> found = server_->requests;
    // Every path ends with the empty default, which therefore keeps them all.
    std::erase_if(found, [path](const stub::Request& request) { return !request.path.ends_with(path); });
    return found;
}

void ServiceStub::answer(const std::string& path, std::optional<stub::Reply> reply) {
    const std::lock_guard lock(server_->mutex);
    server_->overrides[path] = std::move(reply);
}

void ServiceStub::hold(std::string path) {
    const std::lock_guard lock(server_->mutex);
    server_->held = std::move(path);
}

void ServiceStub::release() {
    const std::lock_guard lock(server_->mutex);
    server_->held.reset();
    // Several requests may be waiting; each wakes and finds nothing held any more.
    server_->released.notify_all();
}

}  // namespace dz
