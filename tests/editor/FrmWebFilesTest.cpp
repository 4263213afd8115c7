// New, Open, Save, Save As and the generator stamp of the main window.
#include <QDir>
#include <QFile>

#include "editor/FrmWeb.h"
#include "platform/Forms.h"
#include "support/Fixture.h"
#include "support/NotRegularFiles.h"

using editor::FrmWeb;
using platform::Forms;
namespace mb = platform::mb;

namespace {

// Adds nothing of its own. Each test works through the base fixture's web(), ui, scratchFile,
// readBytes and writeBytes, and queues each dialog answer with ui before the click that asks for
// it.
class FrmWebFilesTest : public testing_support::GavelryTest {
  protected:
};

// Save As writes the text and adds CR LF only when the text does not already end in CR LF. It sets
// Text2 to the full path and the caption to the base name plus " - Gavelry 1.0", then clears
// Changed. The filter is label|pattern pairs joined by '|'.
TEST_F(FrmWebFilesTest, SaveAsWritesTheTextWithATrailingLineEnd) {
    FrmWeb& w = web();
    w.RichTextBox1->setText("abc");
    ui.expectSave(scratchFile("page"));  // typed without extension: none is added
    EXPECT_TRUE(w.mnsaveas_Click());
    EXPECT_EQ(readBytes(scratchFile("page")), "abc\r\n");
    EXPECT_EQ(w.Text2->text(), scratchFile("page"));
    EXPECT_EQ(w.caption(), "page - Gavelry 1.0");
    EXPECT_FALSE(w.Changed);
    // The name box starts empty because the page is still untitled at this point.
    const auto& dialog = ui.last().file;
    EXPECT_EQ(dialog.title, "Save As Files");
    EXPECT_EQ(dialog.fileName, "");
    EXPECT_EQ(
        dialog.filter,
        "HTML Files (*.htm)|*.htm|Text files (*.txt)|*.txt|Document files (*.doc)|*.doc|All files (*.*)|*.*");

    // Opening shows the trailing line end; saving again writes the same bytes, not one more.
    ui.expectOpen(scratchFile("page"));
    w.MnOpen_Click();
    EXPECT_EQ(w.RichTextBox1->Text(), "abc\r\n");
    // Open leaves Changed set even though nothing was typed, so the Save below writes the file
    // without any new edit.
    EXPECT_TRUE(w.Changed);
    // The page now has a path, so Save writes to it with no dialog. "abc\r\n" already ends in CR
    // LF, so the bytes are unchanged.
    EXPECT_TRUE(w.mnsave_Click());
    EXPECT_EQ(readBytes(scratchFile("page")), "abc\r\n");
    // "abc\n" ends in LF alone, which does not count as a line end here. Save appends CR LF and
    // gives "abc\n\r\n".
    w.RichTextBox1->setText("abc\n");  // a lone line end is no CR LF: one is added
    EXPECT_TRUE(w.mnsave_Click());
    EXPECT_EQ(readBytes(scratchFile("page")), "abc\n\r\n");
}

// The queued nullopt cancels the Save As dialog. Save then returns false, and the flag and the
// "Untitled" path stay as they were.
TEST_F(FrmWebFilesTest, SaveOnAnUntitledPageIsSaveAs) {
    FrmWeb& w = web();
    w.RichTextBox1->setText("abc");
    ui.expectSave(std::nullopt);
    EXPECT_FALSE(w.mnsave_Click());
    EXPECT_TRUE(w.Changed);
    EXPECT_EQ(w.Text2->text(), "Untitled");
    EXPECT_EQ(ui.last().file.title, "Save As Files");
}

TEST_F(FrmWebFilesTest, SaveAsOverAnExistingFileAsksFirst) {
    writeBytes(scratchFile("old.htm"), "old");
    FrmWeb& w = web();
    w.RichTextBox1->setText("new");

    // The chosen file already exists, so a Yes/No question comes before any write. No makes Save
    // As return false and leaves both the file and the page's path untouched.
    ui.expectSave(scratchFile("old.htm"));
    ui.expectMsgBox(mb::No);
    EXPECT_FALSE(w.mnsaveas_Click());
    // The prompt names only the base name in brackets, with CR LF between its two sentences.
    EXPECT_EQ(ui.last().prompt, "[ old.htm ] - already exists.\r\nDo you want to replace it ?");
    EXPECT_EQ(ui.last().style, mb::YesNo | mb::Information);
    EXPECT_EQ(ui.last().title, "Information");
    EXPECT_EQ(readBytes(scratchFile("old.htm")), "old");
    EXPECT_EQ(w.Text2->text(), "Untitled");

    ui.expectSave(scratchFile("old.htm"));
    ui.expectMsgBox(mb::Yes);
    // Yes replaces the file and gives the page its path. The next Save As therefore offers that
    // full path in the name box.
    EXPECT_TRUE(w.mnsaveas_Click());
    EXPECT_EQ(readBytes(scratchFile("old.htm")), "new\r\n");
    // The file name box offers the current page's full path next time, so it lands where it was.
    ui.expectSave(std::nullopt);
    w.mnsaveas_Click();
    EXPECT_EQ(ui.last().file.fileName, scratchFile("old.htm"));
}

// Where each dialog starts: with nothing opened yet, the home folder. Once the page has a path,
// that path's folder, and Save As also fills in the full path. For an untitled page, the folder of
// the last file chosen in a dialog.
TEST_F(FrmWebFilesTest, FileDialogsStartInThePagesFolderElseTheLastElseHome) {
    QDir(scratchDir.path()).mkdir("pages");
    QDir(scratchDir.path()).mkdir("other");
    const QString page = scratchFile("pages/page.htm");
    writeBytes(page, "x");
    FrmWeb& w = web();

    ui.expectOpen(std::nullopt);
    w.MnOpen_Click();
    EXPECT_EQ(ui.last().file.folder, QDir::homePath());

    ui.expectOpen(page);
    w.MnOpen_Click();
    // The folder is picked before the dialog returns, so this second Open still starts at home
    // although the first chose nothing.
    EXPECT_EQ(ui.last().file.folder, QDir::homePath());
    // Open sets Changed. Clearing it keeps the following dialogs from being preceded by the save
    // question.
    w.Changed = false;

    ui.expectSave(std::nullopt);
    w.mnsaveas_Click();
    EXPECT_EQ(ui.last().file.folder, scratchFile("pages"));
    EXPECT_EQ(ui.last().file.fileName, page);
    ui.expectOpen(std::nullopt);
    w.MnOpen_Click();
    EXPECT_EQ(ui.last().file.folder, scratchFile("pages"));

    // An untitled page: the folder last used in a dialog.
    w.MnNew_Click();
    // Saving the untitled page into "other" makes that the last folder used. The following New
    // makes the page untitled again without a question, because the save cleared Changed.
    ui.expectSave(scratchFile("other/new.htm"));
    EXPECT_TRUE(w.mnsaveas_Click());
    w.MnNew_Click();
    ui.expectOpen(std::nullopt);
    w.MnOpen_Click();
    EXPECT_EQ(ui.last().file.folder, scratchFile("other"));
    ui.expectSave(std::nullopt);
    w.mnsaveas_Click();
    EXPECT_EQ(ui.last().file.folder, scratchFile("other"));
    EXPECT_EQ(ui.last().file.fileName, "");
}

// Each case opens a file, checks the decoded source and saves it again. The saved bytes must
// follow the encoding the file was read in, plus the CR LF that Save adds.
TEST_F(FrmWebFilesTest, SaveWritesThePageAsItsFileWasStored) {
    const struct {
        const char* name;
        QByteArray file;
        QString text;  // as shown in the source box
    } cases[] = {
        {"UTF-8 with a stray Windows-1252 byte",
         "Caf\xc3\xa9 \x93"
         "new\x94",
         QStringLiteral(u"Café “new”")},
        {"Windows-1252 throughout", "<META charset=windows-1252>Caf\xe9",
         QStringLiteral(u"<META charset=windows-1252>Café")},
        {"UTF-8 with a byte order mark",
         "\xef\xbb\xbf"
         "Caf\xc3\xa9",
         QStringLiteral(u"Café")},
        {"UTF-8", "Caf\xc3\xa9", QStringLiteral(u"Café")},
    };
    const QString path = scratchFile("page.htm");
    FrmWeb& w = web();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path, c.file);
        // Cleared so that each Open goes straight to its dialog, with no save question from the
        // previous case.
        w.Changed = false;
        ui.expectOpen(path);
        w.MnOpen_Click();
        EXPECT_EQ(w.RichTextBox1->Text(), c.text);
        ASSERT_TRUE(w.mnsave_Click());
        const QByteArray saved = readBytes(path);
        // Only the line end that Save adds; a stray byte is written as the character it stood for.
        if (c.file.contains('\x93'))
            EXPECT_EQ(saved,
                      "Caf\xc3\xa9 \xe2\x80\x9c"
                      "new\xe2\x80\x9d\r\n");
        else
            EXPECT_EQ(saved, c.file + "\r\n");
    }

    // A character Windows-1252 lacks is written so that the page's charset stays true.
    writeBytes(path, "Caf\xe9");
    // A file read as Windows-1252 is saved in that encoding. The euro sign has a byte in it and is
    // written as that byte. Ω has none, so it becomes the character reference "&#937;".
    ui.expectOpen(path);
    w.MnOpen_Click();
    w.RichTextBox1->setText(w.RichTextBox1->Text() + QStringLiteral(u" €5 Ω"));
    ASSERT_TRUE(w.mnsave_Click());
    EXPECT_EQ(readBytes(path),
              "Caf\xe9 \x80"
              "5 &#937;\r\n");

    // A new page is UTF-8 again.
    w.Changed = false;
    // New forgets the stored encoding, so Ω is written as its two UTF-8 bytes.
    w.MnNew_Click();
    w.RichTextBox1->setText(QStringLiteral(u"Ω"));
    ui.expectSave(scratchFile("new.htm"));
    ASSERT_TRUE(w.mnsaveas_Click());
    EXPECT_EQ(readBytes(scratchFile("new.htm")), "\xce\xa9\r\n");
}

// A folder created at the saved path makes the write fail. Save must then return false, show the
// error box, keep Changed set and leave the caption on the old name.
TEST_F(FrmWebFilesTest, AFailedSaveKeepsTheOldFileAndTheFlag) {
    writeBytes(scratchFile("keep.htm"), "old contents");
    FrmWeb& w = web();
    w.RichTextBox1->setText("new");
    ui.expectSave(scratchFile("keep.htm"));
    ui.expectMsgBox(mb::Yes);
    // Yes replaces the file and gives the page the path keep.htm. The Save below therefore goes
    // straight to that path with no dialog.
    ASSERT_TRUE(w.mnsaveas_Click());
    // Make the path unwritable: a folder where the file was.
    QFile::remove(scratchFile("keep.htm"));
    QDir().mkdir(scratchFile("keep.htm"));
    w.RichTextBox1->setText("newer");
    ui.expectMsgBox(mb::OK);
    EXPECT_FALSE(w.mnsave_Click());
    EXPECT_EQ(ui.last().prompt, "There has been a (25)error, Cannot save file.");
    EXPECT_EQ(ui.last().style, mb::OKOnly | mb::Critical);
    EXPECT_EQ(ui.last().title, "Error");
    EXPECT_TRUE(w.Changed);
    EXPECT_EQ(w.caption(), "keep.htm - Gavelry 1.0");
}

TEST_F(FrmWebFilesTest, OpenReadsTheFileWhole) {
    writeBytes(scratchFile("Item.htm"), "<P>caf\xc3\xa9</P>\r\nline\nend");
    writeBytes(scratchFile("old.htm"), "<P>caf\xe9 \x93quoted\x94</P>");  // an older page in Windows-1252
    FrmWeb& w = web();
    ui.expectOpen(scratchFile("Item.htm"));
    w.MnOpen_Click();
    // Mixed CR LF and LF line ends come through unchanged, which shows the file is read whole and
    // not line by line.
    EXPECT_EQ(w.RichTextBox1->Text(), QString::fromUtf8("<P>caf\xc3\xa9</P>\r\nline\nend"));
    EXPECT_EQ(w.Text2->text(), scratchFile("Item.htm"));
    EXPECT_EQ(w.caption(), "Item.htm - Gavelry 1.0");
    EXPECT_TRUE(w.Changed);
    EXPECT_EQ(ui.last().file.title, "Open As Files");
    // The Open dialog starts with "*.htm" in the name box, not the page's name.
    EXPECT_EQ(ui.last().file.fileName, "*.htm");

    w.Changed = false;
    ui.expectOpen(scratchFile("old.htm"));
    w.MnOpen_Click();
    // Bytes that are not valid UTF-8 are read as Windows-1252, so é and the curly quotes arrive as
    // Unicode characters.
    EXPECT_EQ(w.RichTextBox1->Text(), QString::fromUtf8("<P>caf\xc3\xa9 \xe2\x80\x9cquoted\xe2\x80\x9d</P>"));
}

// Only a regular file is read: anything else is refused at once, as a file that cannot be read.
TEST_F(FrmWebFilesTest, OpenThatCannotReadShowsAnErrorAndLeavesAnEmptyPage) {
    using namespace testing_support;
    FrmWeb& w = web();
    const Watchdog watchdog(kBlockedReadDeadline, "Open");
    for (const NotRegularCase& c : kNotRegularFiles) {
        SCOPED_TRACE(c.name);
        const QString path = scratchFile(QString(c.name) + ".htm");
        ASSERT_TRUE(makeNotRegular(c.kind, path));
        // Text typed with Changed cleared means no save question. Each case checks that the page
        // was reset before the read failed: empty text, "Untitled" and a clear flag.
        w.RichTextBox1->setText("typed");
        w.Changed = false;
        ui.expectOpen(path);
        ui.expectMsgBox(mb::OK);
        w.MnOpen_Click();
        EXPECT_EQ(ui.last().prompt, "There has been an error, Cannot open file.");
        EXPECT_EQ(ui.last().style, mb::OKOnly | mb::Critical);
        EXPECT_EQ(ui.last().title, "Error");
        EXPECT_EQ(w.RichTextBox1->Text(), "");
        EXPECT_EQ(w.Text2->text(), "Untitled");
        EXPECT_FALSE(w.Changed);
        EXPECT_EQ(w.caption(), "Untitled - Gavelry 1.0");  // left as it was
    }
}

TEST_F(FrmWebFilesTest, OpenAfterTheSaveQuestion) {
    writeBytes(scratchFile("a.htm"), "A");
    FrmWeb& w = web();

    w.RichTextBox1->setText("typed");
    // Cancel at the save question ends Open before any file dialog, so only the message box answer
    // is queued.
    ui.expectMsgBox(mb::Cancel);
    w.MnOpen_Click();  // no dialog follows
    EXPECT_EQ(w.RichTextBox1->Text(), "typed");

    // No resets the page before the Open dialog, so cancelling that dialog still leaves an empty
    // untitled page.
    ui.expectMsgBox(mb::No);
    ui.expectOpen(std::nullopt);
    w.MnOpen_Click();  // the page was reset before the dialog, and stays so
    EXPECT_EQ(w.RichTextBox1->Text(), "");
    EXPECT_EQ(w.Text2->text(), "Untitled");
    EXPECT_FALSE(w.Changed);

    // Yes whose Save As is cancelled keeps the page and opens nothing.
    w.RichTextBox1->setText("typed again");
    // Yes runs Save As first. Its cancelled dialog stops Open, so no Open answer is queued and the
    // text is kept.
    ui.expectMsgBox(mb::Yes);
    ui.expectSave(std::nullopt);
    w.MnOpen_Click();
    EXPECT_EQ(w.RichTextBox1->Text(), "typed again");
}

TEST_F(FrmWebFilesTest, NewResetsThePageUnlessCancelled) {
    FrmWeb& w = web();
    w.RichTextBox1->setText("typed");
    ui.expectMsgBox(mb::Cancel);
    w.MnNew_Click();
    EXPECT_EQ(w.RichTextBox1->Text(), "typed");

    // Yes whose Save As is cancelled keeps the text, the same as Cancel.
    ui.expectMsgBox(mb::Yes);
    ui.expectSave(std::nullopt);
    w.MnNew_Click();
    EXPECT_EQ(w.RichTextBox1->Text(), "typed");

    ui.expectMsgBox(mb::No);
    w.MnNew_Click();
    EXPECT_EQ(w.RichTextBox1->Text(), "");
    EXPECT_EQ(w.Text2->text(), "Untitled");
    EXPECT_EQ(w.caption(), "Untitled - Gavelry 1.0");
    EXPECT_FALSE(w.Changed);
    // New also loads an empty page into WebBrowser3, whose document then ends in an empty BODY.
    EXPECT_TRUE(w.WebBrowser3->DocumentHtml().endsWith("<BODY></BODY>"));

    // Changed is clear after the reset, so no message box answer is queued for this New.
    w.MnNew_Click();  // nothing changed: no question
}

// StampGenerator swaps every META tag named generator, in any letter case, for the program's own
// stamp. Tags with other names are left alone. The caret goes back to 3 with nothing selected,
// even when the text length changes.
TEST_F(FrmWebFilesTest, GeneratorStamp) {
    const QString stamp = "<META content=\"Gavelry 1.0\" name=GENERATOR>";
    struct Case {
        QString name, before, after;
    };
    const Case cases[] = {
        {"engine tag", "<HEAD>\r\n<META content=\"Some Engine 9\" name=GENERATOR></HEAD>",
         "<HEAD>\r\n" + stamp + "</HEAD>"},
        {"any letter case", "<meta CONTENT=\"x\" NAME=generator>", stamp},
        {"two generator tags", "<META content=a name=GENERATOR><P><META content=\"b c\" name=GENERATOR>",
         stamp + "<P>" + stamp},
        {"no generator name", "<META content=\"x\" name=keywords>", "<META content=\"x\" name=keywords>"},
        {"a description before the generator tag is kept",
         "<META content=\"desc\" name=description>\r\n<META content=\"x\" name=GENERATOR>",
         "<META content=\"desc\" name=description>\r\n" + stamp},
        {"no tag", "<P>plain</P>", "<P>plain</P>"},
    };
    FrmWeb& w = web();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        w.RichTextBox1->setText(c.before);
        // A caret at 3 lies inside the first tag, so the check shows it is restored rather than
        // moved by the swap.
        w.RichTextBox1->setSelStart(3);
        w.StampGenerator();
        EXPECT_EQ(w.RichTextBox1->Text(), c.after);
        EXPECT_EQ(w.RichTextBox1->SelStart(), 3);
        EXPECT_EQ(w.RichTextBox1->SelLength(), 0);
    }
}

}  // namespace
