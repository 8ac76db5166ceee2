#include "engine/net/origin.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

std::string textOf(std::string_view url) {
    const std::optional<Origin> origin = originOf(url);
    return origin ? origin->text() : "";
}

TEST(Origin, IsTheServerThatTheClientConnectsTo) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"https://A.test/x?y", "https://a.test:443"},
        {"HTTP://A.TEST:8080/x", "http://a.test:8080"},
        {"http://127.0.0.1/", "http://127.0.0.1:80"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"http://a.test:80/", "http://a.test:80"},
        {"http://[::1]/x", "http://[::1]:80"},
        {"http://[::1]:9#a", "http://[::1]:9"},
        // A name that ends in a dot is not looked up under the local domains.
        {"http://a.test./", "http://a.test.:80"},
        {"http://a.test#@b.test/", "http://a.test:80"},
        {"http://a.test?@b.test/", "http://a.test:80"},
        {"http://a.test/x\\@b.test/", "http://a.test:80"},
    };
    for (const auto& [url, origin] : cases) EXPECT_EQ(textOf(url), origin) << url;
}

// Each would lead to another server than the one its text shows, or might.
TEST(Origin, ThereIsNoneForAnAddressThatHidesWhereItLeads) {
    for (const std::string_view url : {
             "http://127.0.0.1:8\\@127.0.0.2:9/thumb-w100.png",
             "http://a.test\\b.test/",
             "https://a.test@b.test/",
             "http://@b.test/",
             "http://:@b.test/",
             "http://a%40b@c.test/",
             "http://a.test%40b.test/",
             "http://a.test%2F@b.test/",
             "http://[0:0::1]:9/",
             "http://[fe80::1%25eth0]/",
             "http://127.1/",
             "http://0x7f.0.0.1/",
             "http://a.test:080/",
             "http://a.test:/",
             "http://a.test:99999/",
             "http://a.te\tst/",
             "http://a.test\n/",
             "http:/a.test/",
             "https:///a.test",
             " http://a.test/",
             "ftp://a.test/",
             "mailto:a@b.test",
             "",
         }) {
        EXPECT_EQ(textOf(url), "") << url;
    }
}

TEST(Origin, TwoAddressesShareOneOnlyWhenBothHaveIt) {
    EXPECT_TRUE(isSameOrigin("http://a.test/x", "HTTP://A.test:80/y?z"));
    EXPECT_TRUE(isSameOrigin("https://[::1]/", "https://[::1]:443/"));
    const std::pair<std::string_view, std::string_view> apart[] = {
        {"http://a.test/", "https://a.test/"},    {"http://a.test/", "http://a.test:81/"},
        {"http://a.test./", "http://a.test/"},    {"http://a.test\\@b.test/", "http://b.test/"},
        {"ftp://a.test/", "ftp://a.test/"},       {"", ""},
        {"http://u@a.test/", "http://u@a.test/"},
    };
    for (const auto& [url, other] : apart) EXPECT_FALSE(isSameOrigin(url, other)) << url << " " << other;
}

}  // namespace
}  // namespace dz
