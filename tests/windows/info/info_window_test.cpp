// SPDX-License-Identifier: GPL-3.0-or-later
// The info window: its text follows the main window's language; the web page button.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "main_window_fixture.h"
#include "product_settings.h"

using InfoWindowTest = MainWindowFixture;

TEST_F(InfoWindowTest, TheTwoTextsNameProductAuthorContactAndAddress) {
    // Common to both languages, so the two texts may differ only in the closing hint. The
    // constants are decoded as UTF-8 because a name may hold letters beyond ASCII.
    const QString tail =
        QString::fromUtf8(AuthorName) + ", " + QString::fromUtf8(AuthorContact) + ", ";
    EXPECT_EQ(GermanInfoText(), "Vantilo V2, 07/2017, " + tail +
                                    "Hilfe in der beiligenden PDF oder auf " +
                                    QString::fromUtf8(ProductWebAddress));
    EXPECT_EQ(EnglishInfoText(),
              "Vantilo V2, 07/2017, " + tail + "Help in PDF or " + ProductWebAddress);
    EXPECT_TRUE(QString(ProductWebAddress).endsWith("/index.php?category/Vantilo"));
}

TEST_F(InfoWindowTest, TheTextFollowsTheLanguageAtEveryShowing) {
    QLabel* text = info().infoText;
    // The designed placeholder stands until the window is first shown; only showing it fills in
    // the text.
    EXPECT_EQ(text->text(), "...............");
    // Index -1 means no language is selected and gives English. German comes again at the end to
    // prove that the text is set anew at each showing, not just at the first.
    const std::pair<int, QString> cases[] = {{0, GermanInfoText()},
                                             {1, EnglishInfoText()},
                                             {-1, EnglishInfoText()},
                                             {0, GermanInfoText()}};
    for (const auto& [index, expected] : cases) {
        ui().languageBox->setCurrentIndex(index);
        infoDialog->show();
        EXPECT_EQ(text->text(), expected) << index;
        infoDialog->hide();
    }
}

// A browser that cannot be opened makes no difference here: the address is tried once, no message
// appears, and the window stays until its own button closes it.
TEST_F(InfoWindowTest, VisitWebsiteOpensTheAddressAndKeepsTheWindowOpen) {
    for (const bool works : {true, false}) {
        browser.works = works;
        // The list is emptied so that the count covers this pass alone.
        browser.opened.clear();
        infoDialog->show();
        info().visitWebsiteButton->click();
        ASSERT_EQ(browser.opened.size(), 1);
        EXPECT_EQ(browser.opened[0], QUrl(QString::fromUtf8(ProductWebAddress)));
        EXPECT_TRUE(infoDialog->isVisible());
        EXPECT_TRUE(messages.messages.isEmpty());
        info().closeButton->click();
        EXPECT_FALSE(infoDialog->isVisible());
    }
}

TEST_F(InfoWindowTest, DesignedWindow) {
    EXPECT_EQ(infoDialog->windowTitle(), "Info");
    EXPECT_EQ(infoDialog->size(), QSize(477, 121));
    EXPECT_EQ(info().closeButton->text(), "Schließen");
    EXPECT_EQ(info().visitWebsiteButton->text(), "Webseite besuchen");
    EXPECT_TRUE(info().infoText->wordWrap());
}
