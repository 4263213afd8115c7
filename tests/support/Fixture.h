#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/Forms.h"
#include "support/ScriptedUi.h"

namespace editor {
class FrmWeb;
}

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace testing_support {

// A fresh program folder, a scripted Ui, an empty clipboard and parsed browsers for each test.
// Windows left open are discarded afterwards; every queued dialog answer must have been used.
class GavelryTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A path inside the program folder.
    QString programFile(const QString& name) const;
    // A path in a scratch folder outside the program folder.
    QString scratchFile(const QString& name) const;

    // Raw bytes of a file; empty when it is missing.
    static QByteArray readBytes(const QString& path);
    static void writeBytes(const QString& path, const QByteArray& bytes);

    // Lets queued events run (deferred deletes included).
    static void processEvents();

    // Use engine browsers instead of parsed ones for the rest of the test.
    static void useEngineBrowsers();

    // A window as the program reaches it: created and loaded on first reference.
    template <class T>
    static T& window() {
        return platform::Forms::get<T>();
    }
    // The main window (also the page surface of the other windows).
    static editor::FrmWeb& web();

    ScriptedUi ui;
    QTemporaryDir programDir;
    QTemporaryDir scratchDir;
};

}  // namespace testing_support
