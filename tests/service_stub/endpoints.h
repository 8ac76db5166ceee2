#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace dz::stub {

using Table = std::map<std::string, std::string>;

struct Request {
    // Both are empty for what is absent.
    std::string header(const std::string& name) const { return headers.contains(name) ? headers.at(name) : ""; }
    std::string field(const std::string& name) const { return fields.contains(name) ? fields.at(name) : ""; }

    std::string method, path, body;
    /// With their names in lower case.
    Table headers;
    /// Of the query and the form, decoded.
    Table fields;
};

struct Reply {
    std::string body = "{}";
    /// The result code; none when empty.
    std::string code = "1";
    int status = 200;
    std::string contentType = "application/json";
    Table headers;
    /// The connection breaks in the middle of the body.
    bool isCutOff = false;
};

/// A vehicle that has been shared.
struct Work {
    /// By their names: data.json, thumb.png and so on.
    Table files;
    int downloads = 0;
    int status = 0;
};

/// The web service's side of the protocol, and the pages of the web site. It keeps everything in memory, and checks
/// keys, challenges and signatures with code of its own.
class Endpoints {
public:
    Reply answer(const Request& request);

    /// Its own address, ending with "/".
    std::string base;
    /// A work's id is its place here, counted from 1.
    std::vector<Work> works;
    /// The developers' test server: the course sets by their names, each file by the name it was uploaded as.
    std::map<std::string, Table> courseSets;

private:
    Reply answerApi(const std::string& name, const Request& request);
    Reply list(bool isBest) const;
    Reply file(const std::string& path);
    Reply upload(const Request& request);
    Reply audit(const Request& request);
    // The developers' test server.
    Reply uploadFile(const Request& request);
    Reply clearPool(const Request& request);
    Reply downloadFile(const std::string& name) const;
    Work* find(const std::string& id);
    /// Each code serves once.
    bool passesChallenge(const Request& request);

    std::set<std::string> openCodes_;
    /// Uploads by "type/id", until the set is complete.
    std::map<std::string, Table> pools_;
    int codeCount_ = 0;
};

// Zips in memory. Any name can be written, and a damaged zip has no files.
Table unzip(const std::string& bytes);
std::string zipOf(const Table& files);

}  // namespace dz::stub
