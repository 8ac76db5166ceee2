#include "service_stub/endpoints.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <memory>

#include "config/build_settings.h"
#include "foundation/json/json.h"
#include "foundation/storage/digest.h"
#include "foundation/text/number_text.h"
#include "foundation/text/string_ext.h"

namespace dz::stub {
namespace {

// Each of the three prefixes ends with a slash, so cutting it off leaves a bare name or a relative
// path.
constexpr std::string_view API = "/api/vesu_bricks_v1/";
constexpr std::string_view FILES = "/app/works/";
constexpr std::string_view DOWNLOADS = "/download/";
// 32 MiB for one unpacked entry; a larger one makes `unzip` give up the whole archive.
constexpr zip_uint64_t MAX_FILE_BYTES = 32 << 20;
// The one status that `list` leaves out; a fresh work has 0.
constexpr int REJECTED = -1;

const Table PAGE_TITLES = {{"/user_agreement.html", "User Agreement"},
                           {"/user_agreement_zh_cn.html", "用户协议"},
                           {"/privacy_policy.html", "Privacy Policy"},
                           {"/privacy_policy_zh_cn.html", "隐私政策"},
                           {"/privacy_policy_kids.html", "Children's Privacy Policy"},
                           {"/privacy_policy_zh_cn_kids.html", "儿童隐私政策"},
                           {"/popup.html", "Welcome"},
                           {"/popup_zh_cn.html", "欢迎"},
                           {"/offer.html", "A new game"}};

// The empty code means that no result header is sent with it.
const Reply NOT_FOUND{.body = "not found", .code = "", .status = 404, .contentType = "text/plain"};

std::string md5(std::initializer_list<std::string_view> pieces) {
    return string_ext::toHex(digest::md5(pieces));
}

Reply json(const Json& value) {
    return {.body = value.dump()};
}

// The HTTP status stays 200, so a client learns of the refusal from the result code and the
// message alone.
Reply refusal(const char* message) {
    return {.body = Json::object({{"message", message}}).dump(), .code = "-996"};
}

Reply page(const std::string& path) {
    // Paths ending with "_apps" need no entry in the table; they share the title "Our apps".
    if (!PAGE_TITLES.contains(path) && !path.ends_with("_apps")) return NOT_FOUND;
    std::string html = fmt::format("<h1>{}</h1><p>This page stands in for one of the maker's web site.</p>",
                                   PAGE_TITLES.contains(path) ? PAGE_TITLES.at(path) : "Our apps");
    // The prefix fits the popup in both languages. Each word serves as the link's target and as
    // its text.
    if (path.starts_with("/popup")) {
        for (const char* link : {"user_agreement", "privacy_policy", "privacy_policy_kids"}) {
            html += fmt::format("<a href=\"{0}\">{0}</a>", link);
        }
    }
    return {.body = html, .code = "", .contentType = "text/html; charset=utf-8"};
}

}  // namespace

// The tests run in order and the first match wins. The key is asked for only after the API prefix
// has matched, so files, downloads and pages are served without one. `answerApi` gets the bare
// name, such as "newest".
Reply Endpoints::answer(const Request& request) {
    if (request.path.starts_with(FILES)) return file(request.path.substr(FILES.size()));
    // With another method the path falls through to `page`, which answers 404.
    if (request.path == "/upload_file" && request.method == "POST") return uploadFile(request);
    if (request.path == "/clear_pool") return clearPool(request);
    if (request.path.starts_with(DOWNLOADS)) return downloadFile(request.path.substr(DOWNLOADS.size()));
    if (!request.path.starts_with(API)) return page(request.path);
    if (request.header("x-vesu-key") != BuildSettings().apiKey) return refusal("Unknown key");
    return answerApi(request.path.substr(API.size()), request);
}

Reply Endpoints::answerApi(const std::string& name, const Request& request) {
    // A default Reply means success: the body "{}" with the code "1".
    if (name == "test" || name == "report" || name == "like") return {};
    if (name == "stat_report") return json(Json::object({{"msg", "20300601"}}));
    if (name == "newest" || name == "best") return list(name == "best");
    if (name == "upload_data") return upload(request);
    if (name == "audit") return audit(request);
    if (name == "rate" || name == "validate_rcode_test")
        return passesChallenge(request) ? Reply() : refusal("Wrong answer");
    // The counter makes each code a new one, the first being "r&1 +". It stays open until
    // `passesChallenge` takes it out.
    if (name == "request_a_short_rcode") {
        // With characters that need encoding.
        return json(Json::object({{"rcode", *openCodes_.insert(fmt::format("r&{} +", ++codeCount_)).first}}));
    }
    if (name == "ad") {
        return json(
            Json::object({{"id", 1}, {"title", "A new game"}, {"content", "Try it"}, {"url", base + "offer.html"}}));
    }
    // The lookup is made for json_file alone, so an unknown name and an unknown id end in the same
    // 404.
    Work* work = name == "json_file" ? find(request.field("id")) : nullptr;
    if (!work) return NOT_FOUND;
    // This is what "best" sorts by. Fetching data.json through `file` does not count.
    ++work->downloads;
    return {.body = work->files["data.json"]};
}

// The walk goes down from the highest id, so the newest work comes first. For "best" the sort is
// stable, and equal counts stay newest first: with 3, 5 and 3 downloads for the ids 1, 2 and 3,
// the order is 2, 3, 1.
Reply Endpoints::list(bool isBest) const {
    Json::Array items;
    // Stopping at 1 keeps the unsigned id from wrapping below zero, and makes it the public id,
    // one more than the index.
    for (std::size_t id = works.size(); id > 0; --id) {
        const Work& work = works[id - 1];
        if (work.status == REJECTED) continue;
        items.push_back(Json::object(
            {{"id", id}, {"tb", fmt::format("{}/thumb.png", id)}, {"dn", work.downloads}, {"status", work.status}}));
    }
    if (isBest) std::ranges::stable_sort(items, std::greater(), [](const Json& item) { return item["dn"].number(); });
    // The leading slash of FILES is dropped because `base` already ends with one.
    return json(Json::object({{"items", items}, {"thumb_url", base + std::string(FILES.substr(1))}}));
}

// Takes "ID/NAME". The small thumbnail is the full one under another name: "3/thumb-w100.png"
// gives thumb.png of work 3.
Reply Endpoints::file(const std::string& path) {
    const std::size_t slash = path.find('/');
    const Work* work = find(path.substr(0, slash));
    // Without a slash, `npos + 1` wraps to 0, and the whole path is taken for the id and for the
    // name.
    const std::string name = string_ext::replaceAll(path.substr(slash + 1), "thumb-w100.png", "thumb.png");
    if (!work || !work->files.contains(name)) return NOT_FOUND;
    const char* type = name.ends_with(".png")   ? "image/png"
                       : name.ends_with(".zip") ? "application/zip"
                                                : "application/json";
    return {.body = work->files.at(name), .code = "", .contentType = type};
}

// The code is spent by the first check even if a later one refuses, so each try needs a new code.
// The signature covers the zipped body as it came, and is compared before anything is unpacked.
// The new work's id is the new size of `works`.
Reply Endpoints::upload(const Request& request) {
    if (!passesChallenge(request)) return refusal("Wrong answer");
    if (request.header("x-vesu-fsg") != md5({BuildSettings().digestPrefix, request.body}))
        return refusal("Wrong signature");
    Table files = unzip(request.body);
    // This also refuses a damaged zip, for which `unzip` returns no files.
    if (!files.contains("data.json") || !files.contains("thumb.png")) return refusal("Not a vehicle");
    works.push_back({std::move(files)});
    return {};
}

Reply Endpoints::audit(const Request& request) {
    const std::map<std::string, int> statuses{{"pass", 1}, {"recommend", 2}, {"reject", REJECTED}};
    Work* work = find(request.field("id"));
    if (!work || !statuses.contains(request.field("act"))) return NOT_FOUND;
    // A rejected work leaves the lists but keeps its place, so the other ids hold and its files
    // can still be fetched.
    work->status = statuses.at(request.field("act"));
    return {};
}

// Files sent with the same type and id gather in one pool, where a name sent twice keeps the later
// content. They cannot be downloaded before `clearPool` has moved them.
Reply Endpoints::uploadFile(const Request& request) {
    const std::string type = request.header("type"), id = request.header("id"), name = request.header("filename");
    if (type.empty() || id.empty() || name.empty()) return {.body = "incomplete", .code = "", .status = 400};
    pools_[type + "/" + id][name] = request.body;
    return {.body = "ok " + name, .code = "", .contentType = "text/plain"};
}

/// The pool of one upload replaces the set of its type.
Reply Endpoints::clearPool(const Request& request) {
    const auto pool = pools_.find(request.field("type") + "/" + request.field("id"));
    if (pool == pools_.end()) return {.body = "no such pool", .code = "", .status = 404};
    // The old set is dropped whole, not merged with the new one. The pool is gone afterwards, so
    // clearing it again gives a 404.
    courseSets[request.field("type")] = std::move(pool->second);
    pools_.erase(pool);
    return {.body = "ok", .code = "", .contentType = "text/plain"};
}

/// "KEY-TYPE-course_info.json" is the index of the set KEY, and "KEY-TYPE-NAME-FILE" a work's file, which was uploaded
/// under its name with every "." made "_".
Reply Endpoints::downloadFile(const std::string& name) const {
    const std::vector<std::string> parts = string_ext::split(name, "-");
    if (parts.size() < 3 || !courseSets.contains(parts[0])) return NOT_FOUND;
    const Table& set = courseSets.at(parts[0]);
    // "k-t-course_info.json" has three parts and gives "course_info.json"; "k-t-a.b-data.json" has
    // four and gives "a_b/data.json". The second part is not looked at.
    const std::string file =
        parts.size() == 3 ? parts[2] : string_ext::replaceAll(parts[2], ".", "_") + "/" + parts.back();
    if (parts.size() > 4 || !set.contains(file)) return NOT_FOUND;
    const char* type = file.ends_with(".png") ? "image/png" : "application/json";
    return {.body = set.at(file), .code = "", .contentType = type};
}

// Text that is no number counts as 0 and is out of range like it, so null covers both. The pointer
// leads into `works` and must not be kept across a push_back.
Work* Endpoints::find(const std::string& id) {
    const int number = toInteger(id).value_or(0);
    return number >= 1 && number <= std::ssize(works) ? &works[number - 1] : nullptr;
}

// The code is taken out before the answer is compared, so a wrong answer spends it too. A code
// that was not given out, or was used before, fails at the erase.
bool Endpoints::passesChallenge(const Request& request) {
    const std::string key = BuildSettings().apiKey, code = request.field("rcode");
    return openCodes_.erase(code) > 0 && request.field("rvalue") == md5({key, ":", code, ":", key});
}

// It is all or nothing: one bad entry discards those already read.
Table unzip(const std::string& bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(source, ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    // After a failed open the source still belongs to the caller. After a successful one it
    // belongs to the archive, and zip_discard frees both.
    if (!archive) {
        zip_source_free(source);
        return {};
    }
    Table files;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t entry;
        // The stated size is tested before a buffer of that size is made.
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0 || entry.size > MAX_FILE_BYTES) return {};
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), index, 0),
                                                                      zip_fclose);
        std::string& content = files[entry.name] = std::string(entry.size, '\0');
        // A short read or an error differs from the stated size, and either counts as damage.
        if (!file || zip_fread(file.get(), content.data(), content.size()) != std::ssize(content)) return {};
    }
    return files;
}

std::string zipOf(const Table& files) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    // zip_close gives up the archive's reference to the source. This extra one keeps the written
    // bytes alive until they have been read back.
    zip_source_keep(memory.get());
    zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    for (const auto& [name, content] : files) {
        // The entries point into `files` without a copy, and are read only in zip_close, so
        // `files` must not change before that.
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    }
    zip_close(archive);

    zip_stat_t written;
    // The size is known only now, since zip_close does the writing.
    zip_source_stat(memory.get(), &written);
    std::string bytes(written.size, '\0');
    zip_source_open(memory.get());
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

}  // namespace dz::stub
