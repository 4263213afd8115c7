// The section buttons of a generated listing page.
#include "FrmWeb.h"

namespace editor {

void FrmWeb::wireSections() {}

void FrmWeb::UpdateSectionButtons() {}

}  // namespace editor
