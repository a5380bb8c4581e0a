// Which addresses the desktop's URL handler may receive.
#include <gtest/gtest.h>

#include "qt_web_browser.h"

TEST(WebBrowser, OnlyWebAddressesAndLocalFilesAreOpened) {
    const std::pair<QUrl, bool> cases[] = {
        {QUrl("https://www.example.org/index.php?category/Vantilo"), true},
        {QUrl("http://www.example.org/"), true},
        {QUrl::fromLocalFile("/usr/share/doc/vantilo/Vantilo-Manual.pdf"), true},
        {QUrl("file:///usr/share/doc/vantilo/Vantilo-Handbuch.pdf"), true},
        {QUrl("file:"), false},
        {QUrl("ftp://example.org/file"), false},
        {QUrl("javascript:alert(1)"), false},
        {QUrl("mailto:vantilo@example.org"), false},
        {QUrl("/usr/share/doc/vantilo/Vantilo-Manual.pdf"), false},  // no scheme
        {QUrl("vantilo.desktop"), false},
        {QUrl(), false},
    };
    for (const auto& [url, openable] : cases) {
        EXPECT_EQ(IsOpenableUrl(url), openable) << url.toString().toStdString();
    }
}
