#pragma once

#include "config/language_helper.h"

/// The labels and pages of the consent popup. Pages on the web site are named without its address.
namespace dz::consent_text {

inline constexpr Translation acceptButton[] = {{"default", "Accept"}, {"zh_hans", "同意"}};
inline constexpr Translation notNowButton[] = {{"default", "Not now"}, {"zh_hans", "拒绝"}};

/// The consent page lies in this folder of the resources, and on the web site.
inline constexpr std::string_view FOLDER = "extlib/vesu_services/common/";
inline constexpr Translation agreementAndPrivacyPopupHtml[] = {{"default", "popup.html"},
                                                               {"zh_hans", "popup_zh_cn.html"}};

inline constexpr Translation agreementHtml[] = {{"default", "user_agreement.html"},
                                                {"zh_hans", "user_agreement_zh_cn.html"}};
inline constexpr Translation privacyHtml[] = {{"default", "privacy_policy.html"},
                                              {"zh_hans", "privacy_policy_zh_cn.html"}};
inline constexpr Translation privacyPolicyKids[] = {{"default", "privacy_policy_kids.html"},
                                                    {"zh_hans", "privacy_policy_zh_cn_kids.html"}};

}  // namespace dz::consent_text
