#pragma once

#include "config/language_helper.h"

/// The texts of the parents' page. "{}" stands for the contact address.
namespace dz::about_text {

inline constexpr Translation TITLE[] = {{"default", "About"}, {"zh_hans", "关于"}, {"zh_hant", "關於"}};

inline constexpr Translation TEXT[] = {
    {"default",
     "\n\tYou can contact us via email {} if you have any questions.\n\n"
     "\tIf you like this app, please give us a 5-stars rating.\n\n\tThanks.\n\t"},
    {"zh_hans", "\t如果您喜欢这个应用，请给我们五星好评。\n\n\t如有任何问题，请发邮件至 {} 联系我们。\n\n\t谢谢。\n\t"},
    {"zh_hant",
     "\t如果您喜歡這個應用程式，請給我們五星好評。\n\n\t如有任何問題，請寄信至 {} 與我們聯絡。\n\n\t謝謝。\n\t"},
};

}  // namespace dz::about_text
