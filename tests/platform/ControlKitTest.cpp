// Rules of the control kit that every window shares: a control that is not enabled takes no mouse
// steps.
#include <QAbstractItemView>
#include <QTest>

#include "platform/Controls.h"
#include "platform/Desktop.h"
#include "platform/Events.h"
#include "platform/Form.h"
#include "platform/GraphicalOption.h"
#include "support/Fixture.h"

namespace {

namespace controls = platform::controls;
namespace events = platform::events;

class ControlKitTest : public testing_support::GavelryTest {
  protected:
    void showActive() {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, 5)); }

    QWidget window;
    QStringList log;
};

TEST_F(ControlKitTest, AControlThatIsNotEnabledTakesNoMouseSteps) {
    QGroupBox* frame = controls::frame(&window, "Frame", 0, 0, 6000, 3000);
    QCheckBox* box = controls::checkBox(frame, "Box", 120, 240, 1500, 255);
    QRadioButton* option = controls::graphicalOptionButton(frame, "align_left", "Left", 120, 600);
    platform::ListBox* list = controls::listBox(frame, 2000, 240, 2000, 1500);
    list->AddItem("Row");
    events::onMouseDown(box, [&](const platform::MouseArgs&) { log << "box down"; });
    events::onMouseUp(box, [&](const platform::MouseArgs&) { log << "box up"; });
    events::onMouseUp(option, [&](const platform::MouseArgs&) { log << "option up"; });
    events::onListMouseDown(list, &window, [&] { log << "list down"; });
    events::onListMouseUp(list, &window, [&] { log << "list up"; });
    window.show();
    const auto clickAll = [&] {
        log.clear();
        click(box);
        click(option);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        return log;
    };

    const QStringList all = {"box down", "box up", "option up", "list down", "list up"};
    ASSERT_EQ(clickAll(), all);
    const struct {
        const char* what;
        std::function<void(bool)> enable;
    } cases[] = {
        {"each control",
         [&](bool on) {
             for (QWidget* w : std::initializer_list<QWidget*>{box, option, list}) w->setEnabled(on);
         }},
        {"the frame around them", [&](bool on) { frame->setEnabled(on); }},
        {"the window", [&](bool on) { window.setEnabled(on); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.enable(false);
        EXPECT_EQ(clickAll(), QStringList());
        c.enable(true);
        EXPECT_EQ(clickAll(), all);
    }
}

}  // namespace
