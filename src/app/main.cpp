#include <QApplication>

#include "editor/FrmPicVor.h"
#include "editor/FrmWeb.h"
#include "platform/Forms.h"
#include "platform/TypedKeys.h"

int main(int argc, char** argv) {
    // No shared GL contexts here: setting them up takes a good part of a second and maps the GL
    // driver. The first browser the seller needs sets them up (see DeferredEngineBrowser).
    QApplication app(argc, argv);
    QApplication::setApplicationName("Gavelry");
    QApplication::setApplicationVersion("1.0");
    QApplication::setWindowIcon(QIcon(":/icons/app.png"));
    // The windows are laid out in twips for an 8-point dialog font.
    QFont font = QApplication::font();
    font.setPointSize(8);
    QApplication::setFont(font);
    platform::installTypedKeysRule();
    editor::installPageSurface();
    platform::Forms::get<editor::FrmPicVor>().Show();
    return app.exec();
}
