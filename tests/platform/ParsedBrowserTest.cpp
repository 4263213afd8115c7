/*
 * Drives the browser through its document writes, its navigation to a blank page and its command
 * calls, and checks the HTML it gives back together with the record it keeps of commands and
 * actions. The HTML comes back with upper-case tags and CRLF line breaks, and the GENERATOR meta
 * appears only while design mode is on.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "platform/ParsedBrowser.h"

using platform::ParsedBrowser;

namespace {

// The whole document of a blank page in design mode: the head holds only the generator meta.
const QString kEmptyDesignDocument =
    QStringLiteral("<HEAD>\r\n<META content=\"Gavelry design view\" name=GENERATOR></HEAD>\r\n<BODY></BODY>");

TEST(ParsedBrowser, WritingKeepsDesignModeAndJoinsTheWrites) {
    ParsedBrowser browser;
    browser.Navigate("about:blank");
    browser.setDesignMode(true);
    browser.clearDocument();
    // The paragraph opened here is closed by the next write, so the writes are joined into one
    // text before the document is built.
    browser.writeDocument("<BODY><P>one");
    browser.writeDocument(" two</P>");
    browser.closeDocument();
    EXPECT_TRUE(browser.designMode());
    EXPECT_EQ(browser.DocumentHtml(),
              "<HEAD>\r\n<META content=\"Gavelry design view\" name=GENERATOR></HEAD>\r\n<BODY><P>one "
              "two</P></BODY>");

    // A new page replaces the old one and is still in design mode.
    browser.writePage("<p>three</p>");
    EXPECT_TRUE(browser.designMode());
    EXPECT_TRUE(browser.DocumentHtml().endsWith("<BODY><P>three</P></BODY>"));

    browser.setDesignMode(false);
    // Leaving design mode drops the generator meta and leaves the body as it was.
    EXPECT_EQ(browser.DocumentHtml(), "<HEAD>\r\n</HEAD>\r\n<BODY><P>three</P></BODY>");
}

TEST(ParsedBrowser, NavigatingToBlankEmptiesTheDocumentAndReportsIt) {
    ParsedBrowser browser;
    browser.setDesignMode(true);
    browser.writePage("<p>old</p>");
    // The spies are made after the earlier write, so they count only what the navigation below
    // emits.
    QSignalSpy complete(&browser, &ParsedBrowser::NavigateComplete);
    QSignalSpy status(&browser, &ParsedBrowser::StatusTextChange);

    browser.Navigate("about:blank");

    EXPECT_EQ(browser.DocumentHtml(), kEmptyDesignDocument);
    EXPECT_EQ(browser.locationUrl(), "about:blank");
    ASSERT_EQ(complete.count(), 1);
    EXPECT_EQ(complete.at(0).at(0).toString(), "about:blank");
    ASSERT_FALSE(status.isEmpty());
    EXPECT_EQ(status.last().at(0).toString(), "Done");
}

TEST(ParsedBrowser, RecordsCommandsWithTheirValues) {
    ParsedBrowser browser;
    EXPECT_TRUE(browser.ExecCommand("Bold"));
    EXPECT_TRUE(browser.ExecCommand("FontSize", "6"));
    // A link is recorded under the command name CreateLink with the URL as its value, and Bold,
    // given no value, is recorded with an empty one.
    EXPECT_TRUE(browser.createLink("http://example.com/"));
    const QVector<ParsedBrowser::Command> expected = {
        {"Bold", ""}, {"FontSize", "6"}, {"CreateLink", "http://example.com/"}};
    EXPECT_EQ(browser.commands(), expected);

    browser.GoBack();
    browser.Refresh();
    EXPECT_EQ(browser.actions(), QStringList({"GoBack", "Refresh"}));
    // Level 4 is taken; level 5 is refused and leaves the level at 4.
    EXPECT_TRUE(browser.setZoomLevel(4));
    EXPECT_FALSE(browser.setZoomLevel(5));
    EXPECT_EQ(browser.zoomLevel(), 4);
}

}  // namespace
