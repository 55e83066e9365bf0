// The picture's start-up dissolve and the mail to the author.
#include "main_window_fixture.h"

#include "main_window/author_mail.h"
#include "main_window/window_picture.h"
#include "platform/mail.h"

#include "base/message_recorder.h"

#include <QPushButton>

namespace {

TEST_F(MainWindowTest, LowerEarthDissolvesIntoTheWindow) {
    Start();
    const QImage& dissolved = form->Image1Bitmap();
    const QImage original = LoadWindowPicture();
    ASSERT_EQ(dissolved.size(), QSize(489, 339));
    int paintedInMiddle = 0;
    for (int x = 139; x <= 390; ++x) {
        EXPECT_EQ(dissolved.pixel(x, 248), original.pixel(x, 248)) << x; // the top row is kept
        EXPECT_EQ(dissolved.pixel(x, 338) & 0xFFFFFFu, 0xFFFFFFu) << x;  // the bottom row is white
        EXPECT_EQ(dissolved.pixel(x, 247), original.pixel(x, 247)) << x; // above the rectangle
        paintedInMiddle += (dissolved.pixel(x, 293) & 0xFFFFFFu) == 0xFFFFFFu;
    }
    // Half-way down, two passes paint about three quarters of the pixels.
    EXPECT_GT(paintedInMiddle, 252 / 2);
    // White shows the window: the picture is transparent there.
    const QImage shown = Control<QLabel>("Image1")->pixmap().toImage();
    EXPECT_EQ(qAlpha(shown.pixel(200, 338)), 0);
}

TEST(AuthorMail, LinkCarriesTheDesignedSubjectAndBody) {
    const std::string expected =
        std::string("mailto:") + HELVARIN_AUTHOR_ADDRESS +
        "?subject=Helvarin%203.0&body="
        "%D0%97%D0%B4%D1%80%D0%B0%D0%B2%D1%81%D1%82%D0%B2%D1%83%D0%B9%D1%82%D0%B5.%20%20%20%20"
        "%D0%9C%D0%BE%D0%B3%D1%83%20%D0%B4%D0%B0%D1%82%D1%8C%20%D1%81%D0%BE%D0%B2%D0%B5%D1%82..."
        "%20%20%20%20%20%20%D0%A5%D0%BE%D1%87%D1%83%20%D1%81%D0%BF%D1%80%D0%BE%D1%81%D0%B8%D1%82%D1%8C...";
    EXPECT_EQ(AuthorMailUrl().toEncoded().toStdString(), expected);
}

TEST_F(MainWindowTest, AuthorButtonHandsTheLinkOver) {
    Start();
    std::vector<QUrl> opened;
    const UrlOpener previous = SetMailOpener([&opened](const QUrl& url, const MailFailure&) { opened.push_back(url); });
    QTest::mouseClick(Control<QPushButton>("Button1"), Qt::LeftButton);
    SetMailOpener(previous);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], AuthorMailUrl());
}

// No mail program took the link: the user is told so, with the address to
// write to by hand; with one, nothing is said.
TEST_F(MainWindowTest, AuthorButtonWithoutAMailProgramShowsTheAddress) {
    Start();
    for (const bool taken : {true, false}) {
        RecordingMessageHook messages;
        const UrlOpener previous = SetMailOpener([taken](const QUrl&, const MailFailure& failed) {
            if (!taken)
                failed();
        });
        QTest::mouseClick(Control<QPushButton>("Button1"), Qt::LeftButton);
        SetMailOpener(previous);
        if (taken) {
            EXPECT_TRUE(messages.Messages().empty());
            continue;
        }
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].text, std::string("Почтовая программа не открылась. Напишите автору по адресу ") +
                                                   HELVARIN_AUTHOR_ADDRESS + " (его можно выделить и скопировать).");
    }
}

} // namespace
