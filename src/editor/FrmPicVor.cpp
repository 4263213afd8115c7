/*
 * A borderless start-up window showing a splash picture: Form_Load centres it and starts a 10 ms
 * timer. The first tick runs Pause(1), shows the main window, stops the timer and unloads this
 * window; handingOver_ keeps the hand-over to a single run.
 */
#include "editor/FrmPicVor.h"

#include "editor/FrmWeb.h"
#include "platform/Forms.h"
#include "shared/SharedRoutines.h"

namespace editor {

FrmPicVor::FrmPicVor() {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setClientTwipsSize(6750, 2505);
    Image1 = new QLabel(client());
    Image1->setPixmap(QPixmap(":/splash.png"));
    Image1->setGeometry(0, 0, 450, 168);
    Timer2 = new QTimer(this);
    Timer2->setInterval(10);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
}

void FrmPicVor::Form_Load() {
    centerOnScreen();
    Timer2->start();
}

void FrmPicVor::Timer2_Timer() {
    // Ticks that arrive during the pause start nothing: the hand-over runs once.
    if (handingOver_) return;
    handingOver_ = true;
    Pause(1);
    // The main window is shown before this one unloads, so at least one window stays open
    // throughout the hand-over.
    platform::Forms::get<FrmWeb>().Show();
    Timer2->stop();
    Unload();
}

}  // namespace editor
