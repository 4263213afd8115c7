#include "platform/Ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPointer>
#include <QPushButton>
#include <cstdlib>
#include <limits>

#include "platform/Desktop.h"
#include "platform/Form.h"

namespace platform {

namespace {
Ui* installed = nullptr;

// The window a dialog is asked from, which the dialog stands above (the window manager keeps it
// there by its transient parent): the active window. Right after another dialog closed (a save
// question, then the Save As dialog, then Open), the toolkit knows no active window until the
// window manager has given the focus back: then it is the window the last dialog was asked from,
// else the main window, while shown. A dialog without one would stand above no window of the program.
QWidget* askingWindow() {
    static QPointer<QWidget> lastAsking;
    QWidget* window = QApplication::activeWindow();
    if (!window || !window->isVisible()) window = lastAsking;
    if (!window || !window->isVisible()) window = Form::mainWindow();
    if (window && !window->isVisible()) window = nullptr;
    lastAsking = window;
    return window;
}

QMessageBox::Icon iconOf(int style) {
    switch (style & 0x70) {
        case mb::Critical:
            return QMessageBox::Critical;
        case mb::Question:
            return QMessageBox::Question;
        case mb::Exclamation:
            return QMessageBox::Warning;
        case mb::Information:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// Icons and the "Type" column of the file dialogs, from the file's name alone. Qt's own provider
// reads a file's first bytes to type it, and a read can block for good (a system file that waits
// for data, such as /proc/kmsg): the dialog, and with it the program, would stop responding.
class NameOnlyIconProvider : public QFileIconProvider {
  public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override {
        if (info.isRoot()) return icon(Drive);
        if (info.isDir()) return icon(Folder);
        const QMimeType mime = typeByName(info);
        return QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName(), icon(File)));
    }

    QString type(const QFileInfo& info) const override {
        if (info.isRoot()) return QApplication::translate("QAbstractFileIconProvider", "Drive");
        if (info.isDir()) return QApplication::translate("QAbstractFileIconProvider", "Folder");
        const QMimeType mime = typeByName(info);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

  private:
    // The name string, not the QFileInfo: the QFileInfo overload looks at the file itself.
    static QMimeType typeByName(const QFileInfo& info) {
        return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    }
};

std::optional<QString> runFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    NameOnlyIconProvider icons;  // outlives the dialog, whose model holds it
    QFileDialog dialog(askingWindow(), request.title);
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The program asks its own replace question; no suffix is added to a typed name.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilters(qtFilterFromPipes(request.filter).split(";;"));
    if (!request.folder.isEmpty()) dialog.setDirectory(request.folder);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    keepInFrontOfStayOnTop(&dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty() || QFileInfo(files.first()).fileName().isEmpty())
        return std::nullopt;
    return files.first();
}

// The style of a family with the slant and nearest the weight asked for; a tie goes to the
// shorter name ("Book" before "Condensed"). Empty when the family has none.
// A window manager cuts a title that is wider than the window: a short prompt under a long title
// widens the box so that the title shows whole beside the caption buttons.
void fitTitle(QMessageBox& box, const QString& title) {
    QFont font = box.font();
    font.setBold(true);
    const int needed = QFontMetrics(font).horizontalAdvance(title) + kTitleBarRoom;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

QString styleNameFor(const QString& family, bool bold, bool italic) {
    QString best;
    int bestDistance = std::numeric_limits<int>::max();
    const int wanted = bold ? QFont::Bold : QFont::Normal;
    for (const QString& style : QFontDatabase::styles(family)) {
        if (QFontDatabase::italic(family, style) != italic) continue;
        const int distance = std::abs(QFontDatabase::weight(family, style) - wanted);
        if (distance < bestDistance || (distance == bestDistance && style.size() < best.size())) {
            best = style;
            bestDistance = distance;
        }
    }
    return best;
}
}  // namespace

Ui& Ui::get() {
    static QtUi qtUi;
    return installed ? *installed : qtUi;
}

void Ui::install(Ui* ui) { installed = ui; }

QString qtFilterFromPipes(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(';', ' ');
        if (!name.contains('(')) name += " (" + patterns + ")";
        filters << name;
    }
    return filters.join(";;");
}

int QtUi::msgBox(const QString& prompt, int style, const QString& title) {
    QMessageBox box(iconOf(style), title.isEmpty() ? QApplication::applicationName() : title, prompt,
                    QMessageBox::NoButton, askingWindow());
    QList<QPair<QMessageBox::StandardButton, int>> buttons;
    switch (style & 0x7) {
        case mb::OKCancel:
            buttons = {{QMessageBox::Ok, mb::OK}, {QMessageBox::Cancel, mb::Cancel}};
            break;
        case mb::YesNoCancel:
            buttons = {
                {QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}, {QMessageBox::Cancel, mb::Cancel}};
            break;
        case mb::YesNo:
            buttons = {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}};
            break;
        default:
            buttons = {{QMessageBox::Ok, mb::OK}};
    }
    for (const auto& b : buttons) box.addButton(b.first);
    fitTitle(box, box.windowTitle());
    const int defaultIndex = (style & mb::DefaultButton3) ? 2 : (style & mb::DefaultButton2) ? 1 : 0;
    if (defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex].first);
    // Closing the box with its close button answers Cancel where there is one, else the last button.
    box.setEscapeButton(buttons.back().first);
    keepInFrontOfStayOnTop(&box);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto& b : buttons)
        if (b.first == clicked) return b.second;
    return buttons.back().second;
}

QString QtUi::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    QInputDialog dialog(askingWindow());
    dialog.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    keepInFrontOfStayOnTop(&dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

std::optional<QString> QtUi::openFile(const FileDialogRequest& request) {
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtUi::saveFile(const FileDialogRequest& request) {
    return runFileDialog(request, QFileDialog::AcceptSave);
}

std::optional<QColor> QtUi::chooseColor() {
    QColorDialog dialog(Qt::black, askingWindow());
    keepInFrontOfStayOnTop(&dialog);
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid()) return std::nullopt;
    return dialog.selectedColor();
}

std::optional<FontChoice> QtUi::chooseFont(const FontChoice& initial) {
    QFont start(initial.name);
    if (initial.size > 0) start.setPointSizeF(initial.size);
    start.setBold(initial.bold);
    start.setItalic(initial.italic);
    // The family's own name for the style: the dialog does not find "Normal" where a family calls
    // its regular style "Book", and would open on some other style.
    const QString style = styleNameFor(initial.name, initial.bold, initial.italic);
    if (!style.isEmpty()) start.setStyleName(style);

    QFontDialog dialog(start, askingWindow());
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // Underline and strikeout are not the editor's to set. The sample shares its rows with their
    // group and would collapse to a strip without it: it keeps the height the group gave it.
    QGroupBox* effects = nullptr;
    QGroupBox* sample = nullptr;
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
        (group->findChildren<QCheckBox*>().isEmpty() ? sample : effects) = group;
    if (effects) {
        if (sample) sample->setMinimumHeight(effects->sizeHint().height());
        effects->hide();
    }
    // The dialog deals in whole points: a size such as 9.75 stays as it was unless a size is picked.
    bool sizePicked = false;
    const int startPoints = qRound(initial.size);
    keepInFrontOfStayOnTop(&dialog);
    QObject::connect(&dialog, &QFontDialog::currentFontChanged, &dialog, [&](const QFont& font) {
        if (font.pointSize() != startPoints) sizePicked = true;
    });
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QFont font = dialog.selectedFont();
    const bool sameSize = !sizePicked && font.pointSize() == startPoints && initial.size > 0;
    return FontChoice{font.family(), sameSize ? initial.size : font.pointSizeF(), font.bold(), font.italic()};
}

void QtUi::beep() { QApplication::beep(); }

}  // namespace platform
