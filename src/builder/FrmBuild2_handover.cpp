#include "FrmBuild2.h"

namespace builder {

// Handing the built page to the main window.
void FrmBuild2::Command23_Click() {}
void FrmBuild2::Command24_Click() {}

}  // namespace builder
