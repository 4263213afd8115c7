// The program's own dialogs (not the scripted ones of the tests): how they open and what OK gives.
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <functional>

#include "platform/Ui.h"
#include "support/Fixture.h"
#include "support/Watchdog.h"

namespace {

class QtUiTest : public testing_support::GavelryTest {
  protected:
    // Looks at the dialog of kind D once it shows, then presses its OK.
    template <class D>
    static void whenShown(std::function<void(D&)> look) {
        QTimer::singleShot(0, [look] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<D*>(w);
                if (!dialog || !dialog->isVisible()) continue;
                look(*dialog);
                dialog->accept();
            }
        });
    }
    platform::QtUi qt;
};

TEST_F(QtUiTest, FontDialogOkWithoutAChangeGivesTheSameFont) {
    if (!QFontDatabase::families().contains("DejaVu Sans")) GTEST_SKIP() << "DejaVu Sans is not installed";
    const platform::FontChoice cases[] = {
        {"DejaVu Sans", 9.75, false, false},
        {"DejaVu Sans", 12, true, false},
        {"DejaVu Sans", 10, false, true},
        {"DejaVu Sans", 14, true, true},
    };
    for (const auto& initial : cases) {
        SCOPED_TRACE(initial.size);
        bool effectsShown = true;
        whenShown<QFontDialog>([&](QFontDialog& dialog) {
            effectsShown = false;
            for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
                if (box->isVisibleTo(&dialog)) effectsShown = true;
        });
        const auto chosen = qt.chooseFont(initial);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->name, initial.name);
        EXPECT_DOUBLE_EQ(chosen->size, initial.size);
        EXPECT_EQ(chosen->bold, initial.bold);
        EXPECT_EQ(chosen->italic, initial.italic);
        EXPECT_FALSE(effectsShown) << "underline and strikeout are on offer";
    }
}

// The sample of the font dialog: the chosen font, in a box tall enough to show it whole, at small
// and large sizes alike.
TEST_F(QtUiTest, FontDialogSampleShowsTheChosenFont) {
    if (!QFontDatabase::families().contains("DejaVu Sans")) GTEST_SKIP() << "DejaVu Sans is not installed";
    for (const double size : {8.0, 12.0, 20.0, 28.0}) {
        SCOPED_TRACE(size);
        QString family, text;
        int height = 0, textHeight = 0;
        whenShown<QFontDialog>([&](QFontDialog& dialog) {
            QLineEdit* sample = nullptr;
            for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
                if (group->isVisibleTo(&dialog) && group->findChildren<QCheckBox*>().isEmpty())
                    sample = group->findChild<QLineEdit*>();
            ASSERT_NE(sample, nullptr) << "no sample box";
            family = sample->font().family();
            text = sample->text();
            height = sample->height();
            textHeight = QFontMetrics(sample->font()).height();
        });
        ASSERT_TRUE(qt.chooseFont({"DejaVu Sans", size, false, false}));
        EXPECT_EQ(family, "DejaVu Sans");
        EXPECT_FALSE(text.trimmed().isEmpty());
        EXPECT_GE(height, textHeight) << "the sample is cut to a strip";
    }
}

// The names of the files in one folder that were opened or read since the last look (the
// folder's own listing aside).
class FolderReads {
  public:
    explicit FolderReads(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS);
    }
    ~FolderReads() { close(fd_); }
    FolderReads(const FolderReads&) = delete;
    FolderReads& operator=(const FolderReads&) = delete;

    QStringList touched() const {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
            for (const char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if (event->len > 0) names << QFile::decodeName(event->name);
                p += sizeof(inotify_event) + event->len;
            }
        }
        names.removeDuplicates();
        return names;
    }

  private:
    int fd_;
};

// Keys as the user's keyboard sends them: to the completer's list while it is open.
void typeInto(QWidget* box, const QString& keys) {
    for (const QChar key : keys) {
        QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : box;
        QTest::keyClick(target, key.toLatin1());
    }
}

QFileDialog* shownFileDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

// A folder holding a named pipe (reading it waits for a writer for ever, as some system files wait
// for data) and a file whose name tells no type: the user types the folder into the file name box
// and looks at the details. The dialog lists and types every file without opening one, and
// Cancel closes it.
TEST_F(QtUiTest, FileDialogTypesFilesByNameWithoutReadingThem) {
    const QString folder = scratchFile("presets");
    ASSERT_TRUE(QDir().mkpath(folder));
    writeBytes(folder + "/notes", "words a content sniffer would call plain text\n");
    writeBytes(folder + "/page.htm", "<HTML><BODY>page</BODY></HTML>");
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + "/pipe").constData(), 0600), 0);
    const FolderReads reads(folder);
    const testing_support::Watchdog watchdog(std::chrono::seconds(60), "the file dialog");

    enum class Step { TypeTheFolder, Look } step = Step::TypeTheFolder;
    QMap<QString, QString> types;
    QTimer poll;
    int ticks = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QFileDialog* dialog = shownFileDialog();
        if (dialog == nullptr) return;
        auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const QModelIndex root = model->index(folder);
        switch (step) {
            case Step::TypeTheFolder: {
                auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                ASSERT_NE(name, nullptr);
                name->setFocus();
                typeInto(name, folder + "/");  // the completer lists the folder
                if (auto* details = dialog->findChild<QToolButton*>("detailModeButton")) details->click();
                step = Step::Look;
                return;
            }
            case Step::Look: {
                dialog->grab();  // paints the icons and the Type column
                types.clear();
                for (int row = 0; row < model->rowCount(root); ++row) {
                    const QModelIndex index = model->index(row, 0, root);
                    types[model->fileName(index)] = model->type(index);
                }
                const bool typed = types.size() == 2 && !types.values().contains(QString());
                if (!typed && ++ticks < 250) return;
                poll.stop();
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
            }
        }
    });
    poll.start(20);
    EXPECT_EQ(qt.openFile({"Load Preset", QString(), "All files|*", folder}), std::nullopt);
    EXPECT_FALSE(poll.isActive()) << "the dialog closed before it was looked at";

    EXPECT_EQ(types.keys(), QStringList({"notes", "page.htm"}));  // a pipe is no file to pick
    EXPECT_EQ(types.value("page.htm"), QMimeDatabase().mimeTypeForName("text/html").comment());
    EXPECT_EQ(reads.touched(), QStringList()) << "files were opened to type them";
}

TEST_F(QtUiTest, MessageBoxIsWideEnoughForItsTitle) {
    const QString title = "Error: No items selected.";
    int width = 0;
    int needed = 0;
    whenShown<QMessageBox>([&](QMessageBox& box) {
        width = box.width();
        QFont bold = box.font();
        bold.setBold(true);
        needed = QFontMetrics(bold).horizontalAdvance(title) + platform::kTitleBarRoom;
    });
    EXPECT_EQ(qt.msgBox("No items selected.", platform::mb::OKOnly | platform::mb::Critical, title),
              platform::mb::OK);
    EXPECT_GE(width, needed);
}

}  // namespace
