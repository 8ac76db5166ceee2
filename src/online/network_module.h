#pragma once

#include "engine/platform/directories.h"
#include "foundation/json/json.h"
#include "online/protocol.h"
#include "online/views/network_fail_tips.h"

namespace dz {

class MyScene;
class NetworkModule;

/// A strip of square frames, played round and round.
struct SpinnerSheet {
    std::string path = image("/scene/webview/loading-sprite.png");
    int numFrames = 12;
    double frameSize = 64;
    Millis time = 600ms;
};

struct NetworkOptions {
    SpinnerSheet loading;
    TipImages tip;
    /// What the tip says, in the player's language, when a request fails in any way but by the service's own refusal:
    /// it reaches no service, or has no answer that can be read. Without it, what went wrong, for a developer.
    std::string unreachable;
    /// The gallery list that uploads and downloads update.
    std::string dataFileName = "saved.data";
};

/// Names the folder of "data/" that a download is taken into: the prefix, then that many random letters and digits.
/// The gallery, which lies above this layer, tells which names its folders and its list hold, so `app/` hands over its
/// `newVehicleName`, by which every new folder there is named.
struct DownloadFolders {
    std::function<std::string(std::string_view prefix, int length)> newName;
};
DownloadFolders& downloadFolders();

/// One work of the service's lists. Nothing in it can be trusted.
struct SharedWork {
    static SharedWork parse(const Json& item);

    /// The id as a query or a form carries it.
    std::string idText() const { return id.text(id.dump()); }

    Json id;
    /// The path of its thumbnail; empty when it has none.
    std::string tb;
    /// Where to fetch the thumbnail from, in place of the list's base address.
    std::optional<std::string> url;
    /// How often it has been downloaded.
    double dn = 0;
    /// Of its review: 1 passed, 2 recommended, -1 rejected.
    int status = 0;
};

/// As a `failHandler`: the failure shows nothing.
inline void QUIET() {}

/// Ends one request of a client: judges its answer, tells the user and the caller, and takes its spinner away. Once the
/// client or its scene has gone, it shows only a server's notice.
struct ClientListener {
    void operator()(const HttpResponse& answer) const;
    /// For a request that could not be made: `onFail`, without a popup.
    void abandon() const;

    Handle<NetworkModule> client;
    Handle<DisplayObject> spinner;
    HttpCallback onOK;
    Callback onFail;
    /// Runs before `onFail`, in place of the failure popup.
    Callback failHandler;
    /// Whether a successful answer holds what was asked for; one that does not is a failure as any other. Without it,
    /// any answer does.
    std::function<bool(const HttpResponse&)> isReadable;
};

/// A scene's client of the web service, which that scene owns. Each request has a spinner while it runs, and a popup
/// when it fails. Every callback may be empty, and none runs after the scene has begun to hide.
class NetworkModule : public Owner {
public:
    /// Gets the file's path in the temporary directory.
    using OnFile = std::function<void(const std::string& path)>;
    /// Gets an object whose `items` are an array and whose `thumb_url` is a text; any other list is a failure.
    using OnList = std::function<void(const Json& reply)>;
    /// Gets the document that an answer held, as it was read once, and the answer.
    using OnDocument = std::function<void(const Json& document, const HttpResponse& answer)>;

    explicit NetworkModule(MyScene& scene, NetworkOptions options = {});
    ~NetworkModule() override;

    /// Where the spinners of the requests from now on appear.
    void setLoadingParams(Group& parent, Vec2 position);
    /// Drops the pending requests, which then call nobody, and every spinner. A network test, and an upload whose file
    /// is on its way, run on.
    void cancelAll();
    void removeSelf() { cancelAll(); }

    void request(const std::string& url, const std::string& method, HttpCallback onOK, Callback onFail,
                 Callback failHandler = {});
    /// Whether the service answers.
    void networkTest(HttpCallback onOK, Callback onFail);
    void checkUrl(const std::string& base, const std::string& name, HttpCallback onOK, Callback onFail,
                  Callback failHandler = {});
    /// A work's document, as the service sends it. One that is no JSON object, or that `isWork` refuses, is a failure.
    void peekJson(const SharedWork& work, OnDocument onOK, Callback onFail,
                  std::function<bool(const Json&)> isWork = {});

    // Downloads, in downloads.cpp.
    virtual void requestNewest(OnList onDone, Callback onFail = {});
    virtual void requestBest(OnList onDone, Callback onFail = {});
    /// Fetches a file once a run: one that is there already is reported at once. Unless `baseURL` lies in the service's
    /// "app/" folder it is the file's whole address, and `path` only names the copy.
    void requestThumb(const std::string& baseURL, const std::string& path, OnFile onOK, Callback onFail = {},
                      Callback failHandler = {});
    /// Takes a work into the gallery. `onOK` gets the path of its data.json in the documents.
    virtual void requestJson(const std::string& baseURL, const SharedWork& work, OnFile onOK, Callback onFail);

    // Uploads, in uploads.cpp.
    /// Sends a gallery vehicle, and marks it as uploaded, also if the scene has gone by then.
    virtual void upload(const std::string& name, std::vector<std::string> customFiles, HttpCallback onOK,
                        Callback onFail);
    /// Signs the file, answers a challenge and posts it. `listener` hears how that ends, whatever has become of the
    /// scene.
    Ticket uploadBinaryFile(const std::string& url, const std::string& fileName, Directory baseDir,
                            HttpCallback listener, HttpHeaders extraHeaders = {});

protected:
    /// Starts the request's spinner.
    ClientListener listenerMgr(HttpCallback onOK, Callback onFail, Callback failHandler = {});
    /// The same for an answer that holds a document, which is read once, to be judged and then handed on: one that
    /// does not decode, or that `isWanted` refuses, is a failure.
    ClientListener documentListener(std::function<bool(const Json&)> isWanted, OnDocument onOK, Callback onFail);
    /// A request that `cancelAll` reaches.
    void send(HttpRequest request, ClientListener listener);
    void requestList(HttpRequest request, OnList onDone, Callback onFail);
    /// Zips these files of the documents, and uploads them as the vehicle `name`.
    void uploadPackage(const std::string& name, std::vector<std::string> files, HttpHeaders headers,
                       const ClientListener& listener, Callback onPacked = {});

    /// Throws once it has begun to hide.
    MyScene& scene() const { return *scene_; }

private:
    friend struct ClientListener;

    DisplayObject& networkLoading();

    Handle<MyScene> scene_;
    NetworkOptions options_;
    /// Owns what `cancelAll` cancels.
    Owner pending_;
    Handle<Group> loadingParent_;
    Vec2 loadingPosition_;
    std::vector<Handle<DisplayObject>> loadingSprites_;
};

}  // namespace dz
