#include "editor/About.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "editor/FrmWeb.h"
#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/Events.h"

namespace editor {

using platform::tw;

namespace {

// The background: a light wash with a soft band, drawn here so the window needs no picture file.
QPixmap backgroundPicture() {
    QPixmap picture(400, 230);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wash(0, 0, 0, 230);
    wash.setColorAt(0, QColor(255, 255, 255));
    wash.setColorAt(1, QColor(232, 240, 252));
    p.fillRect(picture.rect(), wash);
    QPainterPath band;
    band.moveTo(0, 150);
    band.cubicTo(120, 110, 260, 200, 400, 140);
    band.lineTo(400, 230);
    band.lineTo(0, 230);
    band.closeSubpath();
    p.fillPath(band, QColor(210, 224, 246, 160));
    return picture;
}

}  // namespace

About::About() {
    setCaption("About " + kProgramName);
    QPalette white = palette();
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    client()->setPalette(white);
    client()->setAutoFillBackground(true);

    Picture = new QLabel(client());
    Picture->setPixmap(backgroundPicture());
    Picture->setGeometry(0, 0, 400, 230);

    Image1 = new QLabel(client());
    Image1->setPixmap(QIcon(":/icons/app.png").pixmap(32, 32));
    Image1->setGeometry(tw(1080), tw(120), 32, 32);

    Label1 = new QLabel(kProgramName, client());
    Label1->setGeometry(tw(1800), tw(120), tw(3135), tw(375));
    Label1->setAlignment(Qt::AlignCenter);
    // The source box's stand-in where the design face is missing: the system's own stand-in is
    // often a calligraphic italic.
    QFont title(platform::installedFamilyOr("Comic Sans MS", "DejaVu Sans"));
    title.setPointSizeF(15.75);
    title.setBold(true);
    Label1->setFont(title);
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Label1->setPalette(red);

    Command1 = new QPushButton("OK", client());
    Command1->setGeometry(tw(120), tw(1680), tw(1215), tw(375));
    Command1->setAutoDefault(false);
    platform::controls::pressedByEnter(Command1);
    // A flat fill: the style's own gradient would turn the blue into a pale violet.
    Command1->setStyleSheet(
        "QPushButton { background-color: rgb(0, 0, 255); color: white; border: 1px solid rgb(0, 0, 128); }"
        "QPushButton:pressed { background-color: rgb(0, 0, 192); }");
    platform::events::onClick(Command1, this, [this] { Command1_Click(); });

    setClientTwipsSize(6090, 3045);
    setFixedSingleBorder();
    centerOnScreen();
}

void About::Command1_Click() { Unload(); }

}  // namespace editor
