#pragma once

#include "config/language_helper.h"

/// The texts of the exit dialog.
namespace dz::alert_text {

inline constexpr Translation CONTENT[] = {{"default", "Are you sure you want to exit?"}, {"zh_hans", "确定要退出吗？"}};
inline constexpr Translation NO[] = {{"default", "No"}, {"zh_hans", "否"}};
inline constexpr Translation YES[] = {{"default", "Yes"}, {"zh_hans", "是"}};

}  // namespace dz::alert_text
