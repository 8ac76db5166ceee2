#pragma once

#include "engine/dialogs/web_page.h"
#include "engine/display/container.h"
#include "engine/platform/directories.h"

namespace dz {

struct WebViewOptions {
    Vec2 size;
    bool hasBackground = true;
    /// Whether a link or a redirect may lead out of the site of the page that the view was asked for. Only for a page
    /// that a child reaches behind the parental gate.
    bool followsLinksOut = false;
};

struct UrlRequest {
    std::string url;
    /// Set in a second report, when the address could not be loaded.
    std::optional<std::string> error;
};

/// A panel that shows a page's text and links, and scrolls by dragging. It reports each address that it is asked to
/// load, by a call or by a tap on a link, in a later frame. Each link is named "link/<its address>". Unless the view
/// follows links out, a link leads only within the site of the page that the view was last asked for, the origin of
/// its address or, for a page of the app's own, the app's folder: a tap on one that leads elsewhere does nothing. Nor
/// does such a view follow a redirect out of that site, for the page asked for or a link on it: the load fails, and
/// the page on show stays. One that follows links out follows redirects anywhere, as a browser does.
class WebView : public Container {
public:
    explicit WebView(const WebViewOptions& options)
        : Container(options.size), hasBackground_(options.hasBackground), followsLinksOut_(options.followsLinksOut) {}

    /// An http or https address.
    void request(std::string url) {
        site_ = url;
        schedule(std::move(url), std::nullopt);
    }
    /// A page that lies in one of the app's folders.
    void request(std::string path, Directory directory) {
        site_.clear();
        schedule(std::move(path), directory);
    }
    /// Breaks off what is being loaded. The page on show stays.
    void stop() {
        scheduled_.cancel();
        loading_.cancel();
    }

    /// Of the page on show.
    const std::string& url() const { return url_; }
    const std::vector<PageBlock>& page() const { return page_; }

    Signal<const UrlRequest&> onUrlRequest;

protected:
    void onCreate() override;

private:
    void schedule(std::string url, std::optional<Directory> directory);
    void load(const std::string& url, std::optional<Directory> directory);
    void show(const std::string& url, std::optional<Directory> directory, std::string_view html);
    void addBlock(const PageBlock& block);
    void follow(const std::string& link);
    bool drag(const TouchEvent& touch);
    void scrollTo(double offset);

    bool hasBackground_;
    bool followsLinksOut_;
    /// The address that the view was last asked for, whose origin its links keep to; empty for a page of the app's.
    std::string site_;
    std::string url_;
    /// Set while the page on show is a local one.
    std::optional<Directory> directory_;
    std::vector<PageBlock> page_;
    Handle<Group> column_;
    Handle<DisplayObject> scrollBar_;
    double pageHeight_ = 0;
    double offset_ = 0;
    double offsetAtPress_ = 0;
    Subscription scheduled_;
    Subscription loading_;
};

}  // namespace dz
