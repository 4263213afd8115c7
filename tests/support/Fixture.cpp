/*
 * Sets up and tears down the world each GavelryTest runs in. SetUp checks that both temporary
 * folders exist and points the program folder at one. It installs the scripted Ui and the parsed
 * browser factory, installs the page surface and clears the clipboard. TearDown discards windows,
 * drains events, checks the dialog script, then uninstalls the Ui and restores the parsed factory,
 * so a test that switched to engine browsers does not pass that choice to the next. The other
 * helpers resolve paths and read or write raw bytes.
 */
#include "support/Fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>

#include "editor/FrmWeb.h"
#include "files/ProgramFolder.h"
#include "platform/Browser.h"
#include "platform/Forms.h"

namespace testing_support {

void GavelryTest::SetUp() {
    ASSERT_TRUE(programDir.isValid());
    ASSERT_TRUE(scratchDir.isValid());
    files::setProgramFolder(programDir.path());
    platform::Ui::install(&ui);
    platform::setBrowserFactory(&platform::createParsedBrowser);
    editor::installPageSurface();
    QApplication::clipboard()->clear();
}

void GavelryTest::TearDown() {
    platform::Forms::discardAll();
    processEvents();
    // This runs after the windows are discarded and the events drained, while the scripted Ui is
    // still installed, so a dialog shown during that cleanup can still take its answer before
    // leftovers are reported.
    ui.verifyAllUsed();
    platform::Ui::install(nullptr);
    platform::setBrowserFactory(&platform::createParsedBrowser);
}

QString GavelryTest::programFile(const QString& name) const { return programDir.filePath(name); }
QString GavelryTest::scratchFile(const QString& name) const { return scratchDir.filePath(name); }

QByteArray GavelryTest::readBytes(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as empty, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void GavelryTest::writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // ASSERT in a void helper only returns from the helper. The calling test goes on with the
    // failure recorded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

void GavelryTest::processEvents() {
    // processEvents outside an event loop does not deliver deleteLater events, so they are sent
    // explicitly. The second pass catches deletes posted by handlers that ran in between.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

editor::FrmWeb& GavelryTest::web() { return platform::Forms::get<editor::FrmWeb>(); }

void GavelryTest::useEngineBrowsers() { platform::setBrowserFactory(&platform::createEngineBrowser); }

}  // namespace testing_support
