/*
 * Puts together the texts and links that accompany a shared picture. Each message is a translated
 * sentence followed by its link, and both links come from linkTo, which differ only in the suffix.
 * Without a site the link is empty and the sentence stands alone.
 */
#include "screens/sharing/share_text.h"

#include "config/build_settings.h"
#include "config/language_helper.h"
#include "foundation/text/string_ext.h"

namespace dz::share_text {
namespace {

constexpr Translation GALLERY_MESSAGE[] = {
    {"default",
     "I built a car with Vesu Tolmic 2. This is a game for kids that can stimulate their imagination and creativity. "
     " "},
    {"zh_hans", "我用《Vesu 积木工程车》造了一辆车。这是一款能激发孩子想象力和创造力的游戏。 "}};
constexpr Translation WEB_VIEW_MESSAGE[] = {
    {"default",
     "I'm bulding cars with Vesu Tolmic 2. This is a game for kids that can stimulate their imagination and "
     "creativity. "},
    {"zh_hans", "我正在用《Vesu 积木工程车》造车。这是一款能激发孩子想象力和创造力的游戏。"}};

/// Through the site's redirect to its page of shared works.
std::string linkTo(const std::string& querySuffix) {
    const std::string& site = buildSettings().siteUrl;
    // The query has already begun with "?app=", so a suffix has to start with "&".
    const std::string page = site + "app_upload_show/show.html?app=" + buildSettings().shareId + querySuffix;
    // The whole page address is encoded as one value: its "&" becomes "%26" and stays part of the
    // inner address instead of starting a new parameter of the redirect.
    return site.empty() ? "" : site + "tc?to=" + string_ext::urlEncode(page);
}

}  // namespace

std::string sharingGalleryUrl() {
    return linkTo("");
}

std::string sharingGalleryMessage() {
    return language_helper::translate(GALLERY_MESSAGE) + sharingGalleryUrl();
}

std::string sharingVebViewUrl() {
    // The "#" is encoded too, so the part after it travels with the target and is not split off as
    // the redirect's own fragment.
    return linkTo("&img=IMAGETHUMB#lg=1&slide=0");
}

std::string sharingVebViewMessage() {
    return language_helper::translate(WEB_VIEW_MESSAGE) + sharingVebViewUrl();
}

}  // namespace dz::share_text
