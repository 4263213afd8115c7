#include "elements/FrmBody.h"

#include <QHash>
#include <QMouseEvent>
#include <algorithm>

#include "elements/BodyMarkup.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Delivery.h"
#include "platform/Events.h"
#include "platform/PresetFiles.h"
#include "platform/Ui.h"

namespace elements {

using platform::kButtonFace;
using platform::tw;
namespace controls = platform::controls;
namespace events = platform::events;
namespace mb = platform::mb;

namespace {

QLabel* rowSwatch(QWidget* parent, int left, int top) {
    QLabel* swatch = platform::createSwatch(parent);
    swatch->setGeometry(tw(left), tw(top), tw(495), tw(255));
    platform::setSwatchValue(swatch, kButtonFace);
    return swatch;
}

}  // namespace

FrmBody::FrmBody() {
    setCaption("Body Attributes");

    TrioG = platform::ColorSet::framed(client(), "Color", 120, 120, this);
    TrioG->exposeAs(Frame3, FColor1, RedG, GreenG, BlueG);

    Label1 = controls::label(client(), "Pick color then click check to add color.", 1440, 240, 1935, 615);
    Label1->setWordWrap(true);
    QFont labelFont = Label1->font();
    labelFont.setPointSizeF(9.75);
    Label1->setFont(labelFont);

    Check2 = controls::checkBox(client(), "Sets the text color.", 120, 1440, 2295, 255);
    Picture2 = rowSwatch(client(), 3000, 1440);
    Check4 = controls::checkBox(client(), "Sets the color of links.", 120, 1920, 2535, 255);
    Picture5 = rowSwatch(client(), 3000, 1920);
    Check5 = controls::checkBox(client(), "Sets the color of links on click", 120, 2400, 2655, 255);
    Picture6 = rowSwatch(client(), 3000, 2400);

    Frame1 = controls::frame(client(), "View Link Sample", 120, 2760, 2055, 615);
    Lab = controls::label(Frame1, "Sample Body Attributes.", 120, 240, 1815, 255);
    QFont labFont = Lab->font();
    labFont.setUnderline(true);
    Lab->setFont(labFont);
    Lab->setCursor(Qt::PointingHandCursor);
    // The sample's frame widens with it when the stand-in font is wider.
    controls::fitCaption(Lab);
    Frame1->resize(qMax(Frame1->width(), Lab->x() + Lab->width() + tw(120)), Frame1->height());
    QPalette labPalette = Lab->palette();
    labPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Lab->setPalette(labPalette);

    Command4 = controls::pictureButton(client(), "save", "Color Save", 2760, 3000);
    Command5 = controls::pictureButton(client(), "open", "Color Load", 3090, 3000);
    events::onClick(Command4, this, [this] { Command4_Click(); });
    events::onClick(Command5, this, [this] { Command5_Click(); });
    Command1 = controls::button(client(), "Add to Editor", 120, 3480, 1335, 495);
    Command2 = controls::button(client(), "Cancel", 2280, 3480, 1215, 495);

    // The background row lies below the visible area: a preset load ticks its box, the user never does.
    Check1 = controls::checkBox(client(), "Sets the background color.", 120, 4200, 2295, 255);
    Picture1 = rowSwatch(client(), 3000, 4200);

    setTabOrder({Check1, RedG, GreenG, BlueG, Check2, Check4, Check5, Command1, Command2});

    connect(TrioG, &platform::ColorSet::changed, this, [this] { refreshCode(); });
    events::onCheckClick(Check1, this, [this] { Check1_Click(); });
    events::onCheckClick(Check2, this, [this] { Check2_Click(); });
    events::onCheckClick(Check4, this, [this] { Check4_Click(); });
    events::onCheckClick(Check5, this, [this] { Check5_Click(); });
    events::onMouseDown(Lab, [this](const platform::MouseArgs&) { Lab_MouseDown(); });
    events::onMouseUp(Lab, [this](const platform::MouseArgs&) { Lab_MouseUp(); });
    events::onClick(Command1, this, [this] { Command1_Click(); });
    events::onClick(Command2, this, [this] { Command2_Click(); });

    // In a wider stand-in font the longest caption would run under its swatch: the swatches move on
    // by what the captions lack, narrower where they would reach the window's edge.
    int lacking = 0;
    for (const QCheckBox* box : {Check2, Check4, Check5})
        lacking = std::max(lacking, box->x() + box->sizeHint().width() + 4 - Picture2->x());
    for (QLabel* swatch : {Picture2, Picture5, Picture6}) {
        const int left = swatch->x() + std::max(lacking, 0);
        swatch->setGeometry(left, swatch->y(), std::min(swatch->width(), tw(3660) - 4 - left),
                            swatch->height());
    }
    setClientTwipsSize(3660, 4110);
    setFixedSingleBorder();
    centerOnScreen();
}

void FrmBody::Form_Load() { refreshCode(); }

void FrmBody::Command10_Click() { refreshCode(); }
void FrmBody::Command3_Click() { showLinkColour(); }

void FrmBody::refreshCode() { Text8 = TrioG->hexCode(); }

QColor FrmBody::swatch(const QLabel* picture) { return platform::swatchColor(picture); }

QColor FrmBody::labColor() const { return Lab->palette().color(QPalette::WindowText); }

void FrmBody::showLinkColour() {
    QPalette p = Lab->palette();
    p.setColor(QPalette::WindowText, swatch(Picture5));
    Lab->setPalette(p);
}

// A ticked box takes the mixed colour as it is now; later slider moves leave it alone.
void FrmBody::takeColour(QCheckBox* box, QLabel* picture, QString& tag, BodyColour row) {
    if (box->isChecked()) {
        platform::setSwatchValue(picture, TrioG->value());
        tag = BodyTag(row, Text8);
    } else {
        platform::setSwatchValue(picture, kButtonFace);
        tag.clear();
    }
}

void FrmBody::Check1_Click() { takeColour(Check1, Picture1, Text1, BodyColour::Background); }
void FrmBody::Check2_Click() { takeColour(Check2, Picture2, Text2, BodyColour::Text); }

void FrmBody::Check4_Click() {
    takeColour(Check4, Picture5, Text4, BodyColour::Link);
    showLinkColour();
}

void FrmBody::Check5_Click() {
    takeColour(Check5, Picture6, Text5, BodyColour::ActiveLink);
    showLinkColour();
}

void FrmBody::Lab_MouseDown() {
    if (!Check5->isChecked()) return;
    QPalette p = Lab->palette();
    p.setColor(QPalette::WindowText, swatch(Picture6));
    Lab->setPalette(p);
}

void FrmBody::Lab_MouseUp() {
    if (Check5->isChecked()) showLinkColour();
}

void FrmBody::Command1_Click() {
    if (!Check1->isChecked() && !Check2->isChecked() && !Check4->isChecked() && !Check5->isChecked()) {
        platform::MsgBox("There none check in box, cannot add to editor.", mb::OKOnly | mb::Information,
                         "Error");
        return;
    }
    const QString html = BodyFragment({Text1, Text2, Text4, Text5});
    platform::deliverFragment(*this, html, platform::Deliver::AtStart, nullptr);
}

void FrmBody::Command2_Click() { Unload(); }

namespace {
const std::vector<shared::PresetKey> kPresetKeys = {{"color1"},      {"color2"},      {"color3"},
                                                    {"color4"},      {"text1", true}, {"text2", true},
                                                    {"text3", true}, {"text4", true}};

// The stored tags' keys, one per row.
bool usableTag(const QString& key, const QString& text) {
    static const QHash<QString, BodyColour> rows = {{"text1", BodyColour::Background},
                                                    {"text2", BodyColour::Text},
                                                    {"text3", BodyColour::Link},
                                                    {"text4", BodyColour::ActiveLink}};
    return UsableBodyTag(rows.value(key.toLower()), text);
}
}  // namespace

void FrmBody::Command4_Click() {
    QStringList values;
    // A row that took no colour keeps the button face as that system colour; a mixed colour is
    // stored as mixed, also one that looks like the button face.
    for (const QLabel* picture : {Picture1, Picture2, Picture5, Picture6})
        values << QString::number(platform::swatchValue(picture));
    values << Text1 << Text2 << Text4 << Text5;
    platform::savePresetFile("1bodycolor", "body", kPresetKeys, values);
}

void FrmBody::Command5_Click() {
    const auto values = platform::loadPresetFile("body", kPresetKeys, usableTag);
    if (!values) return;
    // The four rows first take the mixed colour, as ticking them does; then the file's colours and
    // tags replace what they took. The link sample keeps the colour the ticks left it in: a preset
    // saved without a link colour holds the button face there, which would hide the sample.
    for (QCheckBox* box : {Check1, Check2, Check4, Check5}) box->setChecked(true);
    QLabel* pictures[] = {Picture1, Picture2, Picture5, Picture6};
    QString* tags[] = {&Text1, &Text2, &Text4, &Text5};
    for (int i = 0; i < 4; ++i) {
        platform::setSwatchValue(pictures[i], values->at(i).toInt());
        *tags[i] = values->at(4 + i);
    }
}

}  // namespace elements
