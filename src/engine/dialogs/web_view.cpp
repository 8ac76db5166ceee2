/*
 * Loads a page from a folder or over HTTP, reduces it to text blocks and lays them out in a
 * scrolling column. An address passes from schedule, which waits for the Completions phase and
 * reports it, through load to show, which replaces the column. A tap on a link goes through follow
 * back to schedule, so links and outside requests share one path. The old page, its address and
 * its directory stay in place until show runs, so a failed load changes none of them. Layout
 * leaves the page's height in pageHeight_, from which scrollTo works out the scroll range.
 */
#include "engine/dialogs/web_view.h"

#include "engine/dialogs/dialog_style.h"
#include "engine/display/outline_shapes.h"
#include "engine/display/rect_shape.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "engine/input/touches.h"
#include "engine/net/http.h"
#include "engine/net/origin.h"
#include "engine/platform/read_file.h"

namespace dz {
namespace {

using namespace dialog_style;

// Lengths are in the view's own units. This one is also the least length of the scroll bar.
constexpr double MARGIN = 64;
constexpr double PARAGRAPH_GAP = 32;
constexpr double TEXT_SIZE = 56;
constexpr double HEADING_SIZE = 76;
constexpr double SCROLL_BAR_WIDTH = 16;
/// A page is read in one frame, so an endless one is cut short.
constexpr std::size_t MAX_PAGE_BYTES = 512 << 10;
// Each block becomes a Text object, all made in the same frame.
constexpr std::size_t MAX_BLOCKS = 1000;

}  // namespace

void WebView::onCreate() {
    setName("web_view");
    auto& ground = add<RectShape>(size(), CREAM);
    ground.setVisible(hasBackground_);
    ground.setHitTestable(true);
    // A plain group ignores its anchor, so its y places the top of the page however long the
    // column grows.
    column_ = add<Group>();
    auto& bar = add<RoundedRectShape>(Vec2{SCROLL_BAR_WIDTH, 0}, SCROLL_BAR_WIDTH);
    bar.setFillColor(FAINT_INK);
    scrollBar_ = bar;
    // No page is laid out yet, so this hides the bar.
    scrollTo(0);
    onTouch([this](const TouchEvent& touch) { return drag(touch); });
    onTap([](const TapEvent&) { return true; });
}

void WebView::schedule(std::string url, std::optional<Directory> directory) {
    loading_.cancel();
    scheduled_ = engine().onPhase(Phase::Completions).connect(*this, [this, url = std::move(url), directory] {
        // Cancelled before the report, so that an active subscription afterwards can only mean
        // that a listener has scheduled another address.
        scheduled_.cancel();
        onUrlRequest.emit({url});
        // A listener may have closed the view, or sent it elsewhere.
        if (isAlive() && !scheduled_.isActive()) load(url, directory);
    });
}

void WebView::load(const std::string& url, std::optional<Directory> directory) {
    if (directory) {
        // Two dots anywhere refuse the address, even within a file name. The query and fragment
        // are then cut off, so "help.html?x=1#top" reads "help.html".
        const bool leavesFolder = url.find("..") != std::string::npos;
        const std::string path = url.substr(0, url.find_first_of("?#"));
        const auto html = leavesFolder ? std::nullopt : readFile(engine().directories().resolve(path, *directory));
        return html ? show(url, directory, *html) : onUrlRequest.emit({url, "no such page"});
    }
    // A redirect leads out of the site just as a link does.
    const HttpRequest request{.url = url, .keepsToOrigin = !followsLinksOut_};
    loading_ = http().request(*this, request, [this, url](const HttpResponse& response) {
        if (response.isError()) return onUrlRequest.emit({url, response.error});
        // Later links resolve against the address in the response rather than the one requested.
        show(response.url, std::nullopt, response.body);
    });
}

void WebView::show(const std::string& url, std::optional<Directory> directory, std::string_view html) {
    url_ = url;
    directory_ = directory;
    page_ = readPage(html.substr(0, MAX_PAGE_BYTES));
    page_.resize(std::min(page_.size(), MAX_BLOCKS));
    column_->removeChildren();
    pageHeight_ = MARGIN;
    for (const PageBlock& block : page_) addBlock(block);
    // Each block leaves a gap below it; this turns the last one into a full margin. One block 60
    // high gives 64 + 60 + 32 + 32 = 188.
    pageHeight_ += MARGIN - PARAGRAPH_GAP;
    scrollTo(0);
}

void WebView::addBlock(const PageBlock& block) {
    using Kind = PageBlock::Kind;
    auto& text = column_->add<Text>(TextOptions{.text = block.text,
                                                .fontSize = block.kind == Kind::Heading ? HEADING_SIZE : TEXT_SIZE,
                                                .width = width() - 2 * MARGIN,
                                                .isBold = block.kind != Kind::Text});
    text.setFillColor(block.kind == Kind::Link ? DARK_BLUE : INK);
    // The position places the text's centre, while pageHeight_ is where its top belongs.
    text.setY(pageHeight_ + text.height() / 2);
    pageHeight_ += text.height() + PARAGRAPH_GAP;
    if (block.kind != Kind::Link) return;

    text.setName("link/" + block.address);
    text.onTap([this, address = block.address](const TapEvent&) {
        follow(address);
        return true;
    });
}

// Only a local page can lead to another local one.
void WebView::follow(const std::string& link) {
    const std::string url = resolveLink(url_, link);
    // A resolved address without a colon has no scheme and counts as local; it then needs the
    // directory of the page on show.
    const bool isLocal = url.find(':') == std::string::npos;
    const bool staysInSite = isLocal ? directory_.has_value() : !site_.empty() && isSameOrigin(url, site_);
    if (followsLinksOut_ || staysInSite) schedule(url, isLocal ? directory_ : std::nullopt);
}

bool WebView::drag(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began) {
        touches().setFocus(*this, touch.id);
        offsetAtPress_ = offset_;
    } else if (touches().focusOf(touch.id) == this) {
        // Measured from the press rather than the last event, so rounding does not add up and a
        // drag past the end must come back the same way. Moving from y 100 up to 40 adds 60 to the
        // offset.
        scrollTo(offsetAtPress_ + contentToLocal(touch.start).y - contentToLocal(touch.position).y);
    }
    return true;
}

void WebView::scrollTo(double offset) {
    const Rect box = clipBox();
    const double travel = std::max(pageHeight_ - box.height(), 0.0);
    offset_ = std::clamp(offset, 0.0, travel);
    column_->setY(box.yMin - offset_);

    scrollBar_->setVisible(travel > 0);
    if (travel == 0) return;
    // The bar takes the share of the box that the box takes of the page. With a box of 1000 and a
    // page of 3000 it is about 333 long, and offsets 0, 1000 and 2000 put its centre at about
    // -333, 0 and 333. The early return above keeps travel from dividing by zero.
    const double length = std::max(box.height() * box.height() / pageHeight_, MARGIN);
    scrollBar_->setHeight(length);
    scrollBar_->setPosition({box.xMax - SCROLL_BAR_WIDTH, (offset_ / travel - 0.5) * (box.height() - length)});
}

}  // namespace dz
